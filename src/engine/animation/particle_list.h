// What a particle file holds, and where its particles are at any moment.
#pragma once

#include "engine/render/picture.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct Particle {
    Vec2 position;
    float width;
    float rotation;
    // From 1, facing the viewer, to -1, showing its back.
    float facing;
    Color color;
};

struct Emitter {
    // Each particle draws its own value from between the two.
    struct Range {
        double low = 0;
        double high = 0;
    };

    // One particle so many seconds after the start; none before its birth and after its end.
    std::optional<Particle> particle(std::uint64_t seed, int index, double seconds) const;

    Picture picture;
    Blend blend = Blend::normal;
    int count = 0;
    bool loops = false;
    double drag = 0;
    double gravity = 0;
    double fade_in = 0;
    double fade_out = 0;
    Range delay, life, x, y, radius, angle, speed, size, growth, turn, spin, flutter;
    std::vector<Color> colors;
};

struct ParticleList {
    // Throws DataError.
    static ParticleList parse(const std::string& path, const std::string& content);

    // The time by which the last particle has gone; none if an emitter loops.
    std::optional<double> duration() const;

    std::vector<Emitter> emitters;
};

} // namespace engine

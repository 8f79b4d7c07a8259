// A node that sprays particles from its position. The file's format is in docs/assets.md.
#pragma once

#include "engine/scene/node.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine {

struct ParticleList;

// It starts when it enters the scene. Each particle follows from a seed and the age, and is worked out only when it is
// drawn, so a step costs nothing.
class Particles : public Node {
public:
    // Reads the file and its pictures ahead of their first use. They are kept for the run.
    static void preload(const std::string& path);

    // It shows nothing when the file is missing or malformed.
    explicit Particles(const std::string& path);

    // Removes the node once the last particle has gone, which in a list that loops is never.
    void remove_when_done();

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
    void on_enter() override;

private:
    double age() const;

    std::shared_ptr<const ParticleList> list_;
    std::uint64_t seed_;
    std::optional<std::int64_t> started_in_;
};

using ParticlesPtr = std::shared_ptr<Particles>;

} // namespace engine

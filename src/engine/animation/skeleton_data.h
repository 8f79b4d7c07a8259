// What a skeleton file holds: a tree of bones, and movements that key the bones' values.
#pragma once

#include "engine/action/easing.h"
#include "engine/render/picture.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A picture is an index into the skeleton's pictures. It and z jump at their keys; the others glide.
enum class Channel { x, y, turn, scale_x, scale_y, opacity, picture, z };
inline constexpr std::size_t channel_count = 8;

struct BoneValues {
    float& operator[](Channel channel) { return all[static_cast<std::size_t>(channel)]; }
    float operator[](Channel channel) const { return all[static_cast<std::size_t>(channel)]; }

    std::array<float, channel_count> all{0, 0, 0, 1, 1, 255, 0, 0};
};

struct Bone {
    std::string name;
    // Always an earlier bone.
    std::optional<std::size_t> parent;
    Vec2 joint{0, 0};
    Vec2 anchor = anchor_centre;
    BoneValues rest;
    // The picture that now and then stands in for the one at rest.
    std::optional<std::size_t> blink;
};

struct Keyframe {
    int frame;
    float value;
    // Of the way that leads to it.
    Ease ease;
};

// The keys are in order, and the first is at frame 0.
struct Track {
    float value_at(int frame) const;

    std::size_t bone;
    Channel channel;
    std::vector<Keyframe> keys;
};

struct FrameEvent {
    int frame;
    std::string name;
};

struct Movement {
    std::string name;
    int last_frame = 0;
    bool loops = false;
    std::vector<Track> tracks;
    std::vector<FrameEvent> events;
};

struct SkeletonData {
    // Throws DataError.
    static SkeletonData parse(const std::string& path, const std::string& content);

    // One entry for each bone; without a movement, the rest pose.
    std::vector<BoneValues> pose(const Movement* movement, int frame) const;

    std::vector<Bone> bones;
    // The first is empty.
    std::vector<Picture> pictures{1};
    // Pixels of a picture to one unit.
    float density = 1;
    std::vector<Movement> movements;
};

} // namespace engine

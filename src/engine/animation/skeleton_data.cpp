/*
 * Reads a skeleton from JSON and answers what each bone's values are at a frame. Reading runs in
 * one pass in which names refer only to what came before: the rig, if there is one, then the
 * file's own bones, poses and movements. Poses are flattened to single values by bone and channel,
 * and a movement's keys are then split into one track for each value that changes. At play time a
 * pose is the rest values with those tracks laid over them.
 */
#include "engine/animation/skeleton_data.h"

#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "engine/storage/xml.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace engine {
namespace {

// The values that a pose or a key sets, by bone and channel.
using Pose = std::map<std::pair<std::size_t, Channel>, float>;

// Good for one file, since read moves the collected data out at the end. The bones, picture
// indices and poses gathered from the rig stay in place while the file itself is read, which is
// how the file can build on them.
class Reader {
public:
    SkeletonData read(const std::string& path, const Json& file)
    {
        if (file.has("rig")) {
            const std::string rig_path = sibling_path(path, file["rig"].as<std::string>());
            const auto rig = files().read(rig_path);
            if (!rig)
                file["rig"].fail("cannot be read");
            // Only the bones, poses, density and picture folder of a rig count. Its movements, or
            // a rig of its own, are not looked at.
            read_rig(rig_path, Json::parse(*rig));
        }
        read_rig(path, file);
        for (const Json& movement : file["movements"].items())
            data_.movements.push_back(read_movement(movement));
        return std::move(data_);
    }

private:
    void read_rig(const std::string& path, const Json& rig)
    {
        // A folder is relative to the file that names it. A file that names none keeps the rig's
        // folder, and without a rig uses its own.
        if (rig.has("pictures") || picture_folder_.empty())
            picture_folder_ = sibling_path(path, rig.get<std::string>("pictures", ".") + "/");
        data_.density = rig.get("density", data_.density);
        if (data_.density <= 0)
            rig["density"].fail("expected a number above 0");
        for (const Json& bone : optional_list(rig, "bones"))
            read_bone(bone);
        // The pose is read before it is stored, so it cannot build on itself, but it can extend
        // and then replace a rig's pose of the same name.
        for (const Json& pose : optional_list(rig, "poses"))
            poses_[pose["name"].as<std::string>()] = read_pose(pose);
    }

    static std::vector<Json> optional_list(const Json& object, std::string_view key)
    {
        return object.has(key) ? object[key].items() : std::vector<Json>{};
    }

    void read_bone(const Json& source)
    {
        Bone bone;
        Pose rest;
        // The index that the bone will have once it is added at the end. Until then bone_named
        // cannot find it, so a bone is never its own parent and parents always come first.
        const std::size_t index = data_.bones.size();
        bone.name = source["name"].as<std::string>();
        if (std::ranges::count(data_.bones, bone.name, &Bone::name) > 0)
            source.fail("another bone has this name");
        for (const auto& [key, value] : source.members()) {
            if (key == "parent")
                bone.parent = bone_named(value.as<std::string>(), value);
            else if (key == "joint")
                bone.joint = value.as<Vec2>();
            else if (key == "anchor")
                bone.anchor = value.as<Vec2>();
            else if (key == "blink")
                bone.blink = picture_named(value.as<std::string>());
            else if (key != "name")
                read_value(rest, index, key, value);
        }
        for (const auto& [target, value] : rest)
            bone.rest[target.second] = value;
        // The pose named "rest" holds all eight channels of each bone, defaults included, so a key
        // that builds on it brings back every value and not just those the file sets.
        for (std::size_t channel = 0; channel < channel_count; ++channel)
            poses_["rest"][{index, static_cast<Channel>(channel)}] = bone.rest.all[channel];
        data_.bones.push_back(std::move(bone));
    }

    std::size_t bone_named(std::string_view name, const Json& place) const
    {
        const auto found = std::ranges::find(data_.bones, name, &Bone::name);
        if (found == data_.bones.end())
            place.fail(fmt::format("no bone \"{}\" so far", name));
        return found - data_.bones.begin();
    }

    std::size_t picture_named(const std::string& name)
    {
        // The next free index is the current size. Index 0 belongs to the empty picture that the
        // list starts with, so the first picture of a file gets 1. A name used again gets its old
        // index, and its picture is not loaded twice.
        const auto [entry, is_new] = pictures_.try_emplace(name, data_.pictures.size());
        if (is_new)
            data_.pictures.emplace_back(sibling_path(picture_folder_, name + ".png"));
        return entry->second;
    }

    // Shared by bones, poses and keys, so all three accept the same names. A pair such as "move"
    // fills two channels, and a single number for "scale" fills both of its own.
    void read_value(Pose& pose, std::size_t bone, std::string_view name, const Json& value)
    {
        const auto set_both = [&](Channel first, Channel second, Vec2 pair) {
            pose[{bone, first}] = pair.x;
            pose[{bone, second}] = pair.y;
        };
        if (name == "move")
            set_both(Channel::x, Channel::y, value.as<Vec2>());
        else if (name == "scale")
            set_both(Channel::scale_x, Channel::scale_y, value.is_list() ? value.as<Vec2>() : Vec2(value.as<float>()));
        else if (name == "turn")
            pose[{bone, Channel::turn}] = value.as<float>();
        else if (name == "opacity")
            pose[{bone, Channel::opacity}] = value.as<float>();
        else if (name == "z")
            pose[{bone, Channel::z}] = value.as<float>();
        else if (name == "picture")
            pose[{bone, Channel::picture}] = static_cast<float>(picture_named(value.as<std::string>()));
        else
            value.fail("a bone has no such value");
    }

    Pose read_pose(const Json& source)
    {
        Pose pose;
        const auto bases = source.get<std::string>("pose", "");
        // Bases are laid over each other in the order they are listed, so the later one wins where
        // two set the same value. The source's own values come last and beat them all.
        for (const std::string_view name : words_in(bases)) {
            const auto base = poses_.find(name);
            if (base == poses_.end())
                source.fail(fmt::format("no pose \"{}\" so far", name));
            for (const auto& [target, value] : base->second)
                pose[target] = value;
        }
        for (const auto& [key, value] : source.members()) {
            // In "head.turn" the bone is "head" and the value is "turn"; the split is at the first
            // dot.
            if (const auto dot = key.find('.'); dot != std::string::npos)
                read_value(pose, bone_named(key.substr(0, dot), value), key.substr(dot + 1), value);
            else if (key != "name" && key != "pose" && key != "frame" && key != "ease" && key != "event")
                value.fail("expected a name such as \"head.turn\"");
        }
        return pose;
    }

    Movement read_movement(const Json& source)
    {
        Movement movement;
        movement.name = source["name"].as<std::string>();
        movement.loops = source.get("loop", false);
        std::map<Pose::key_type, std::vector<Keyframe>> tracks;
        for (const Json& key : source["keys"].items()) {
            const int frame = key["frame"].as<int>();
            // As last_frame starts at 0, this also rejects negative frames. Two keys may share a
            // frame: the value then glides to the first of them and jumps to the second.
            if (frame < movement.last_frame)
                key.fail("keys need to be in order, from frame 0");
            movement.last_frame = frame;
            const auto ease = ease_named(key.get<std::string>("ease", "sine_in_out"));
            if (!ease)
                key.fail("no such ease");
            // Playing never arrives at frame 0, not even in a loop, so such an event would not
            // fire.
            if (key.has("event") && frame == 0)
                key.fail("an event needs a frame after 0");
            if (key.has("event"))
                movement.events.push_back({frame, key["event"].as<std::string>()});
            for (const auto& [target, value] : read_pose(key))
                tracks[target].push_back({frame, value, *ease});
        }
        // Skeleton::update takes the remainder by last_frame, which must not be 0.
        if (movement.last_frame == 0)
            source.fail("a movement needs a key after frame 0");
        for (auto& [target, keys] : tracks) {
            const float rest = data_.bones[target.first].rest[target.second];
            // Gives every track a key at frame 0, which value_at needs. A value first keyed at
            // frame 20 thus glides there from rest. If the file has a key at frame 0 itself, that
            // one stands after this one and wins.
            keys.insert(keys.begin(), {0, rest, Ease::linear});
            // A track that never leaves the rest value is dropped, as the pose starts from rest
            // anyway.
            if (std::ranges::any_of(keys, [rest](const Keyframe& key) { return key.value != rest; }))
                movement.tracks.push_back({target.first, target.second, std::move(keys)});
        }
        return movement;
    }

    SkeletonData data_;
    std::string picture_folder_;
    std::map<std::string, std::size_t> pictures_{{"", 0}};
    std::map<std::string, Pose, std::less<>> poses_;
};

} // namespace

float Track::value_at(int frame) const
{
    // Finds the first key after the frame, so the one before it is the last at or before the
    // frame. It exists for any frame from 0 on, because the first key is at 0.
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Keyframe::frame);
    const Keyframe& last = *std::prev(next);
    // Past the last key the value holds. A picture is an index, and one between two others would
    // mean nothing.
    if (next == keys.end() || channel == Channel::picture || channel == Channel::z)
        return last.value;
    // The two keys cannot share a frame here, so the divisor is above 0. From 0 at frame 0 to 90
    // at frame 10, a linear ease gives 45 at frame 5. Turns glide as plain numbers too: from 350
    // to 10 goes back through 180.
    const double progress = static_cast<double>(frame - last.frame) / (next->frame - last.frame);
    return std::lerp(last.value, next->value, static_cast<float>(eased(next->ease, progress)));
}

SkeletonData SkeletonData::parse(const std::string& path, const std::string& content)
{
    return Reader().read(path, Json::parse(content));
}

std::vector<BoneValues> SkeletonData::pose(const Movement* movement, int frame) const
{
    std::vector<BoneValues> values(bones.size());
    // Starts from rest, so that channels without a track keep a value.
    std::ranges::transform(bones, values.begin(), &Bone::rest);
    if (movement) {
        for (const Track& track : movement->tracks)
            values[track.bone][track.channel] = track.value_at(frame);
    }
    return values;
}

} // namespace engine

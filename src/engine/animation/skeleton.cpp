/*
 * Plays movements over shared, read-only skeleton data. The node's own state is little more than
 * the current movement, a frame number and whether it is playing; update moves the frame on by one
 * and fires its events, and draw computes the whole pose from that frame. Every way of starting or
 * jumping goes through pause_at and resume, which keep the frame within the movement.
 */
#include "engine/animation/skeleton.h"

#include "engine/animation/skeleton_data.h"
#include "engine/core/runtime.h"
#include "engine/storage/asset.h"

#include <fmt/core.h>

#include <algorithm>

namespace engine {
namespace {

// In steps.
constexpr int blink_period = 210;
// The blink takes the last 7 of every 210 steps. It follows the runtime's step count, so all
// figures blink together.
constexpr int blink_length = 7;

std::shared_ptr<const SkeletonData> load(const std::string& path)
{
    const auto data =
        cached_asset<SkeletonData>(path, [&](const std::string& text) { return SkeletonData::parse(path, text); });
    // Without bones or movements, this draws nothing and every play fails, but data_ is never
    // null.
    return data ? data : std::make_shared<const SkeletonData>();
}

} // namespace

void Skeleton::preload(const std::string& path)
{
    load(path);
}

Skeleton::Skeleton(const std::string& path) : path_(path), data_(load(path)) {}

bool Skeleton::play(std::string_view name)
{
    const auto found = std::ranges::find(data_->movements, name, &Movement::name);
    if (found == data_->movements.end()) {
        report_problem(path_, fmt::format("no movement \"{}\"", name));
        return false;
    }
    return play_index(static_cast<int>(found - data_->movements.begin()));
}

bool Skeleton::play_index(int index)
{
    if (index < 0 || index >= movement_count()) {
        report_problem(path_, fmt::format("no movement number {}", index));
        return false;
    }
    // Points into the data that data_ keeps alive, so it stays valid as long as the node does.
    movement_ = &data_->movements[index];
    play_from(0);
    return true;
}

int Skeleton::movement_count() const
{
    return static_cast<int>(data_->movements.size());
}

std::string Skeleton::movement() const
{
    return movement_ ? movement_->name : "";
}

void Skeleton::pause_at(int frame)
{
    frame_ = std::clamp(frame, 0, movement_ ? movement_->last_frame : 0);
    pause();
}

void Skeleton::play_from(int frame)
{
    // This also stops the playing, without which resume would return early and not note the step.
    pause_at(frame);
    resume();
}

void Skeleton::resume()
{
    if (playing_ || !movement_)
        return;
    // A movement that does not loop stays paused when resumed on its last frame.
    playing_ = movement_->loops || frame_ < movement_->last_frame;
    resumed_in_ = runtime().step_count();
}

void Skeleton::update()
{
    // The frame set by a resume is left alone for the rest of that step, so it is not skipped
    // before it is seen.
    if (!playing_ || resumed_in_ == runtime().step_count())
        return;
    const Movement& movement = *movement_;
    // A loop goes from the last frame to 1, not 0, so those two count as the same moment: with a
    // last frame of 30 it runs 29, 30, 1. Frame 0 is never reached by playing on.
    const int frame = frame_ % movement.last_frame + 1;
    frame_ = frame;
    playing_ = movement.loops || frame < movement.last_frame;
    for (const FrameEvent& event : movement.events) {
        // Checked anew for each event, since a handler may have removed the node, changed the
        // movement or jumped to another frame. The events left over are then dropped.
        const bool undisturbed = running() && movement_ == &movement && frame_ == frame;
        // The handler is copied, so it may replace itself through set_frame_handler while it runs.
        if (event.frame == frame && undisturbed && frame_handler_)
            guarded([&, handler = frame_handler_] { handler(*this, event.name, frame); });
    }
}

const Picture& Skeleton::picture_of(const Bone& bone, float posed) const
{
    if (const auto dressed = dressed_.find(bone.name); dressed != dressed_.end())
        return dressed->second;
    // Only the picture at rest blinks; one that a movement has put in its place is left as it is.
    const bool blinks = bone.blink && posed == bone.rest[Channel::picture] &&
                        runtime().step_count() % blink_period >= blink_period - blink_length;
    return data_->pictures[blinks ? *bone.blink : static_cast<std::size_t>(posed)];
}

void Skeleton::draw(Renderer& renderer, const DrawState& state)
{
    const std::vector<BoneValues> pose = data_->pose(movement_, frame_);
    std::vector<DrawState> placed;
    std::vector<std::size_t> order;
    for (const Bone& bone : data_->bones) {
        const BoneValues& values = pose[placed.size()];
        // Parents come before their children in the list, so the parent is already placed. Its
        // transform and opacity pass down to the child, but its z does not.
        const DrawState above = bone.parent ? placed[*bone.parent] : state;
        const Affine own = Affine::placing(bone.joint + Vec2{values[Channel::x], values[Channel::y]},
                                           {values[Channel::scale_x], values[Channel::scale_y]}, values[Channel::turn]);
        const Color fade{.a = static_cast<std::uint8_t>(std::clamp(values[Channel::opacity], 0.f, 255.f))};
        order.push_back(placed.size());
        placed.push_back({above.transform * own, above.color * fade});
    }
    // Bones of equal z keep the file's order, the later one on top.
    std::ranges::stable_sort(order, {}, [&](std::size_t bone) { return pose[bone][Channel::z]; });
    for (const std::size_t bone : order) {
        const Picture& picture = picture_of(data_->bones[bone], pose[bone][Channel::picture]);
        // The joint is the origin here, and the anchor says which point of the picture lies on it.
        // At density 2 and a centred anchor, a picture of 100 by 40 pixels covers 50 by 20 units
        // from (-25, -10).
        const Vec2 size = Vec2{picture.size().width, picture.size().height} / data_->density;
        const Vec2 corner = -size * data_->bones[bone].anchor;
        picture.draw(renderer, {corner.x, corner.y, size.x, size.y}, placed[bone]);
    }
}

} // namespace engine

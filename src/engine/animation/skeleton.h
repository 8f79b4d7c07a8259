// A node that plays the named movements of a jointed figure. The file's format is in docs/assets.md.
#pragma once

#include "engine/render/picture.h"
#include "engine/scene/node.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct Bone;
struct Movement;
struct SkeletonData;

// The figure is drawn around the node's position, whatever its anchor. A frame lasts one step.
class Skeleton : public Node {
public:
    using FrameHandler = std::function<void(Skeleton&, const std::string& event, int frame)>;

    // Reads the file and its pictures ahead of their first use. They are kept for the run.
    static void preload(const std::string& path);

    // It stands at rest. When the file is missing or malformed, it shows nothing and has no movements.
    explicit Skeleton(const std::string& path);

    // From frame 0. The file says whether a movement loops or stays on its last frame.
    // False, with a reported problem and nothing changed, when there is no such movement.
    bool play(std::string_view name);
    bool play_index(int index);
    int movement_count() const;

    // Holds a frame of the current movement, or goes on from it. No event fires for that frame.
    void pause_at(int frame);
    void play_from(int frame);
    void pause() { playing_ = false; }
    void resume();

    // Empty before the first movement.
    std::string movement() const;
    int frame() const { return frame_; }
    bool playing() const { return playing_; }

    // The bone shows this picture, whatever the movements say.
    void dress(const std::string& bone, Picture picture) { dressed_[bone] = std::move(picture); }

    // The handler may play another movement or remove the node.
    void set_frame_handler(FrameHandler handler) { frame_handler_ = std::move(handler); }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
    void update() override;
    void on_enter() override { set_updating(true); }

private:
    const Picture& picture_of(const Bone& bone, float posed) const;

    std::string path_;
    std::shared_ptr<const SkeletonData> data_;
    const Movement* movement_ = nullptr;
    int frame_ = 0;
    bool playing_ = false;
    std::int64_t resumed_in_ = -1;
    FrameHandler frame_handler_;
    std::map<std::string, Picture> dressed_;
};

using SkeletonPtr = std::shared_ptr<Skeleton>;

} // namespace engine

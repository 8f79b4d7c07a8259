// Where the frames of a model lie on its sheets, and which of them make up each action.
#pragma once

#include "engine/action/action.h"
#include "engine/render/picture.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Json;
}

namespace bw {

struct EffectFrameTable {
    struct Frame {
        // From [sheet, left, top, width, height, x offset, y offset].
        static Frame read(const engine::Json& record);

        int sheet;
        engine::Rect rect;
        engine::Vec2 offset;
    };

    // Reads "models/NAME.json", once in a run. Null when it is missing or malformed.
    static std::shared_ptr<const EffectFrameTable> of(const std::string& model_name);

    // Ends before the first frame number that has no record. Nothing when there is no such action.
    std::optional<std::vector<engine::Picture>> pictures_of(const std::string& action) const;

    std::string model_name;
    // Frame numbers count from 1.
    std::vector<Frame> frames;
    std::map<std::string, std::vector<int>> action_map;
};

// The animations of a model's actions, each built when it is first asked for.
class ModelAnimations {
public:
    explicit ModelAnimations(std::string model_name) : m_model_name(std::move(model_name)) {}

    // Null when the model has no such action.
    const engine::Action* find(const std::string& action);

    double seconds_per_frame = 0.1;

private:
    std::string m_model_name;
    std::map<std::string, engine::Action> built_;
};

} // namespace bw

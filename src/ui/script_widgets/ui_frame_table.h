// The frames of the interface sheets: "ui/NAME.json" says where each lies on the pictures "ui/NAME_N.png".
#pragma once

#include "shell/effect_frame_table.h"
#include "shell/engine_names.h"

#include <map>
#include <optional>
#include <string>

namespace bw {

inline constexpr const char* UI_PATH = "ui/";

namespace common_sheet {
inline constexpr const char* name = "common";
inline constexpr int button_normal = 10;
inline constexpr int button_selected = 11;
inline constexpr int button_disabled = 12;
inline constexpr int panel = 13;
inline constexpr Rect panel_middle{10, 10, 41, 41};
} // namespace common_sheet

struct UIFrame {
    engine::Picture picture;
    Vec2 offset{0, 0};
};

struct UIFrameTable {
    // Nothing for a sheet or an index without an entry.
    static std::optional<UIFrame> GetUIFrame(const std::string& sheet, int index);
    // The frame as a face of a menu item; null where there is no frame.
    static SpritePtr face(const std::string& sheet, int index);

    std::map<std::string, EffectFrameTable::Frame> frames;
};

} // namespace bw

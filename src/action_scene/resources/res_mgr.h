// The action scene's way to the frames of the interface sheets.
#pragma once

#include "ui/script_widgets/ui_frame_table.h"

namespace bw {

class ResMgr {
public:
    static void init() {}
    // Nothing for a sheet or an index without an entry.
    static std::optional<UIFrame> GetUIFrame(const std::string& sheet, int index)
    {
        return UIFrameTable::GetUIFrame(sheet, index);
    }
};

} // namespace bw

// The older screens' pictures that carry words come in pairs: "NAME.png" in Chinese and "NAME_en.png" in English.
// The field's pictures pair the other way round (see battle/field_assets.h), so the two helpers have different names.
#pragma once

#include "ui/texts.h"

namespace bw {

// The path of the one in the stored language.
inline std::string picture_in_language(const std::string& stem)
{
    return stem + (current_language() == Language::english ? "_en.png" : ".png");
}

} // namespace bw

// Pictures that carry words come in pairs: "NAME.png" in Chinese and "NAME_en.png" in English.
#pragma once

#include "ui/texts.h"

namespace bw {

// The path of the one in the stored language.
inline std::string lettered_picture(const std::string& stem)
{
    return stem + (current_language() == Language::english ? "_en.png" : ".png");
}

} // namespace bw

// Bitmap fonts: a short description becomes a BMFont text file, its page of Latin glyphs and, where the texts need
// them, a page of Chinese glyphs.
#pragma once

namespace bw::bake {

class Job;

void bake_font(Job& job);

} // namespace bw::bake

// Bitmap fonts: a short description becomes a BMFont text file and its one page of glyphs.
#pragma once

namespace bw::bake {

class Job;

void bake_font(Job& job);

} // namespace bw::bake

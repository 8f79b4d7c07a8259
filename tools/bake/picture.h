// Pictures: an SVG source is drawn at one pixel to the unit.
#pragma once

namespace bw::bake {

class Job;

void bake_png(Job& job);
void bake_jpeg(Job& job);
// A PNG under the name of a JPEG, for such a picture that needs transparency. The engine goes by a file's content.
void bake_clear_jpeg(Job& job);

} // namespace bw::bake

// Pictures: an SVG source is drawn at one pixel to the unit.
#pragma once

namespace bw::bake {

class Job;

void bake_png(Job& job);
void bake_jpeg(Job& job);

} // namespace bw::bake

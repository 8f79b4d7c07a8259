// Turns an SVG source, with its includes, its family and the palette, into plain SVG documents.
#pragma once

#include <string>
#include <vector>

namespace bw::bake {

class Job;

struct Drawing {
    std::string stem; // the baked file's path, without its extension
    std::string svg;
};

// One drawing for each member of the source's family, or a single one if it has none.
std::vector<Drawing> drawings_of(Job& job);

} // namespace bw::bake

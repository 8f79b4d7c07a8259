// Tiles of a grid, and the ways across it that the path finders give.
#pragma once

#include <glm/vec2.hpp>

#include <vector>

namespace bw {

// A column and a row, both from 0.
using TileCoord = glm::ivec2;
// Every tile of a way, the first and the last included.
using TilePath = std::vector<TileCoord>;
// Whether the outer list holds rows or columns is for its user to say.
using CellLists = std::vector<std::vector<int>>;

} // namespace bw

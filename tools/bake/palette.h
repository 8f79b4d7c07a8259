// Named values, such as "{plum}", that pictures and fonts share.
#pragma once

#include <pugixml.hpp>

#include <map>
#include <string>

namespace bw::bake {

class Job;

using Values = std::map<std::string, std::string>;

Values read_palette(Job& job);

// Replaces each "{name}", and throws on an unknown one. Other braces, such as those of a style sheet, stay.
std::string fill_in(const std::string& text, const Values& values);

// The element's attributes laid over `outer`, whose values they may use.
Values with_attributes(const Values& outer, pugi::xml_node element);

} // namespace bw::bake

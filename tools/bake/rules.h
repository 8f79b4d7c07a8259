// Which rule bakes which source.
#pragma once

#include <string_view>

namespace bw::bake {

class Job;

struct Rule {
    std::string_view suffix;
    void (*bake)(Job&);
};

// The first rule whose suffix ends the path, or null. A rule that matches a folder bakes it as one source.
const Rule* rule_for(std::string_view path);

} // namespace bw::bake

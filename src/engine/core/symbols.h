// Names the places in the running program's code, for stack traces.
#pragma once

#include <memory>
#include <string>

struct Dwfl;

namespace engine {

// It reads only the loaded files themselves. A search for the libraries' separate debug files would hold the game for
// several frames, and may go to the network.
class Symbols {
public:
    Symbols();

    // As "file:line: in function". Where the lines are unknown, the program or library stands for the file.
    std::string describe(const void* code) const;

private:
    std::unique_ptr<Dwfl, void (*)(Dwfl*)> session_;
};

} // namespace engine

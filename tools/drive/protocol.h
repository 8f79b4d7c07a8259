// The line protocol of bubblewick-drive: one JSON request in, one JSON answer out. See docs/driving.md.
#pragma once

#include <string>

namespace bw {

class Driver;

std::string answer(Driver& driver, const std::string& request_line);

} // namespace bw

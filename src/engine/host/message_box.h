// The desktop's own message box.
#pragma once

#include <string>

namespace engine {

// Waits until it is dismissed. A run without a window only logs the text.
void show_message_box(const std::string& title, const std::string& text);

} // namespace engine

#pragma once

#include <string>

namespace engine {

/// Shows `text` in a small window of its own with a button to close it, and waits until it is
/// closed: for a program that ends before its window opens, when started from a desktop menu
/// with no terminal to read. Shows nothing where there is no display to show it on, as with the
/// offscreen or dummy video driver, and then returns at once. True when it was shown.
bool showMessageBox(const std::string& title, const std::string& text);

}  // namespace engine

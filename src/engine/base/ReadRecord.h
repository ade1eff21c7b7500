#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Which files this process has opened, or tried to open, for their contents: the package's, and
/// saves. A tool that damages a file of the package learns from it whether the game went for that
/// file, whatever the file system does with access times. Any thread may use it.
namespace engine::readRecord {

/// Notes a file that is about to be opened, found or not. A relative path is taken from the
/// working folder.
void note(std::string_view path);

/// The absolute paths of the files noted so far, each once, in the order of their first noting.
std::vector<std::string> opened();

/// Whether a file, named as `note` takes it, has been noted.
bool wasOpened(std::string_view path);

}  // namespace engine::readRecord

#pragma once

#include <string>

/// Lets users other than root reach `folder` from this process and the ones it starts, though a
/// folder above it is closed to them, as root's home is: in a mount namespace of this process's
/// own, the highest closed folder above it is replaced by an open one that holds only the way down
/// to it. True when nothing was closed, or once it is done; false, with errno, when it cannot be
/// done, as without the right to mount. Needs root, and changes nothing outside this process.
bool openToAll(const std::string& folder);

/// Whether `openToAll` can do its work for `folder` here. It tries in a process of its own.
bool canOpenToAll(const std::string& folder);

#pragma once

#include <functional>
#include <string>
#include <vector>

/// Runs `check` without the rights of root, which reads and writes whatever a file's permissions
/// say: as root, in a child process that takes the account "nobody" after handing it the files of
/// `handOver` (each with all it holds), and that reports by its exit status. The child's failures
/// are printed as they happen, and count as one failure here. Anyone else runs `check` in place.
/// `reach` is a folder that the check must read, such as the package: a closed folder above it is
/// opened to the child. Where that cannot be done the test is skipped, and this gives false.
bool runUnprivileged(const std::function<void()>& check, const std::vector<std::string>& handOver,
                     const std::string& reach = "");

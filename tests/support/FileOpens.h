#pragma once

#include <map>
#include <string>
#include <vector>

/// Counts how often files are opened, by any code of this process, for as long as it lives. Watch
/// only files of the test's own: a file that others share may be opened by other processes too.
class FileOpens {
public:
    explicit FileOpens(const std::vector<std::string>& paths);
    ~FileOpens();
    FileOpens(const FileOpens&) = delete;
    FileOpens& operator=(const FileOpens&) = delete;

    /// The opens of each watched path so far.
    std::map<std::string, int> counts();

private:
    int inotify_;
    std::map<int, std::string> paths_;
    std::map<std::string, int> counts_;
};

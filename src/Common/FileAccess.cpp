#include "Common/FileAccess.h"

#include <cstdio>
#include <utility>

#include "engine/base/Files.h"

bool FileAccess::ReadAll(const std::string& path, std::string& content) {
    auto bytes = engine::files::read(path);
    if (bytes) content = std::move(*bytes);
    return bytes.has_value();
}

bool FileAccess::WriteToFile(const std::string& path, const char* data, int length) {
    if (length < 0) return false;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = length == 0 || std::fwrite(data, length, 1, file) == 1;
    return std::fclose(file) == 0 && written;
}

#pragma once

#include <string>
#include <vector>

/// Splitting and replacing in texts.
class StringHelper {
public:
    /// Keeps empty pieces, except a last one. An empty separator splits nothing.
    static void Split(const std::string& text, const std::string& separator,
                      std::vector<std::string>& pieces);

    /// A copy of `text` with only the first occurrence of `from` replaced.
    static std::string Replace(const std::string& text, const std::string& from,
                               const std::string& to);
};

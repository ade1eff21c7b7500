/*
 * Cuts texts at a separator and replaces text in a copy.
 */
#include "Common/StringHelper.h"

#include <algorithm>

void StringHelper::Split(const std::string& text, const std::string& separator,
                         std::vector<std::string>& pieces) {
    pieces.clear();
    // "a,,b," cut at "," gives "a", "" and "b"; `start` is then 5, the text's size, which ends the
    // loop. An empty separator takes the whole text at once, since otherwise `start` would never
    // advance.
    for (size_t start = 0; start < text.size();) {
        const size_t found = separator.empty() ? std::string::npos : text.find(separator, start);
        const size_t end = std::min(found, text.size());
        pieces.push_back(text.substr(start, end - start));
        start = end + separator.size();
    }
}

std::string StringHelper::Replace(const std::string& text, const std::string& from,
                                  const std::string& to) {
    std::string result = text;
    const size_t found = text.find(from);
    if (found != std::string::npos) result.replace(found, from.size(), to);
    return result;
}

#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The characters of a text. Bytes that are not UTF-8 become replacement characters.
std::u32string decodeUtf8(std::string_view text);

/// The first `count` characters of a text, as `decodeUtf8` counts them.
std::string_view firstCharacters(std::string_view text, std::size_t count);

}  // namespace engine

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Reads the records of save files. A player can put any number there, so each is brought into a
/// range where the game's sums and differences cannot overflow.
namespace saved {

/// Two counts of this size still add up to an int.
constexpr int kLargestCount = 1'000'000'000;

/// Some thirty thousand years after 1970.
constexpr std::int64_t kLatestSecond = 1'000'000'000'000;

int count(std::string_view text, std::string_view name);

/// A count that may be written as a real number; its fraction is dropped.
int real_count(std::string_view text, std::string_view name);

/// A moment in wall-clock seconds.
std::int64_t second(std::string_view text, std::string_view name);

/// Whether the record holds exactly "true".
bool flag(std::string_view text, std::string_view name);

/// How save files write a flag.
inline std::string flag_text(bool flag) {
    return flag ? "true" : "false";
}

}  // namespace saved

#pragma once

#include <cstdint>
#include <span>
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

/// What the player has of something, which play never takes below 0: a negative one is logged
/// and reads as 0.
int owned(std::string_view text, std::string_view name);
int real_owned(std::string_view text, std::string_view name);

/// A moment in wall-clock seconds.
std::int64_t second(std::string_view text, std::string_view name);

/// Whether the record holds exactly "true".
bool flag(std::string_view text, std::string_view name);

/// How save files write a flag.
inline std::string flag_text(bool flag) {
    return flag ? "true" : "false";
}

/// Whether the game writes a text so, or wrote it so in an older version, which tells a save from
/// damage.
using Sound = bool (*)(std::string_view text);

/// A save file of the writable folder, as `PF::read_string` gives it. When the file is there but
/// holds a NUL, which no save writes, or `sound` rejects it, it is kept beside itself before
/// anything replaces it, and the log says that it is empty or does not parse.
std::string read(const std::string& file, Sound sound);

/// What a record of a key-tag save holds, as its writer writes it.
enum class Holds { whole_number, real_number, flag };

/// A record that the owner of a key-tag save reads.
struct KnownRecord {
    std::string name;
    Holds holds;
};

/// Whether a text is a key-tag save of this owner: nothing but records "[name]value[name]" and
/// line ends, each record of the owner holding what its writer writes, and at least one of them
/// there. A record may be missing, as in a save from before it existed: it then reads as 0.
/// Records of no owner pass, whatever they hold, and no record holds a bracket: saves nest none.
bool is_records_text(std::string_view text, std::span<const KnownRecord> known);

/// A whole number in decimal, as saves write them.
bool is_number(std::string_view text);

/// "true" or "false".
bool is_flag_text(std::string_view text);

}  // namespace saved

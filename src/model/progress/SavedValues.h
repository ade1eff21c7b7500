#pragma once

#include <cstdint>
#include <functional>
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

/// A moment in wall-clock seconds.
std::int64_t second(std::string_view text, std::string_view name);

/// Whether the record holds exactly "true".
bool flag(std::string_view text, std::string_view name);

/// How save files write a flag.
inline std::string flag_text(bool flag) {
    return flag ? "true" : "false";
}

/// What the text of a save is to its owner.
enum class Verdict {
    whole,  ///< All that its writer always writes, and nothing that it never writes.
    /// Less than its writer always writes: what a save cut at the end of a record or a line holds,
    /// or one from an older version or a shorter level list. It reads as it stands.
    incomplete,
    damaged,  ///< Something that its writer never writes.
};

/// Tells what the text of a save is.
using Judge = std::function<Verdict(std::string_view text)>;

/// Judges a save of one value, which is whole when `is_written` says that the game writes it so,
/// and damaged otherwise.
inline Judge whole_if(bool (*is_written)(std::string_view text)) {
    return [is_written](std::string_view text) {
        return is_written(text) ? Verdict::whole : Verdict::damaged;
    };
}

/// A count, a flag or a few records: what the game writes of them stays under a kilobyte.
constexpr std::uintmax_t kMostBytes = 64 << 10;

/// How an owner reads its save.
struct Form {
    Judge judge;
    /// A save that is larger is not read: it reads as missing.
    std::uintmax_t most = kMostBytes;
};

/// A save of the writable folder, damaged or not: its owner reads a damaged one as any other. ""
/// when it is missing, is no regular file of the folder (a link is not followed), cannot be read
/// or is larger than the form allows. What is there but is not read, is empty, holds a NUL, which
/// no save writes, or is damaged or incomplete is kept beside itself before anything replaces it,
/// under a name that says which, and the log then says why.
std::string read(const std::string& file, const Form& form);

/// What a record of a key-tag save holds, as its writer writes it.
enum class Holds { whole_number, real_number, flag };

/// A record that the writer of a key-tag save always writes.
struct KnownRecord {
    std::string name;
    Holds holds;
};

/// What a text is as a key-tag save of this owner. Damaged unless it holds nothing but records
/// "[name]value[name]" and line ends, each record of the owner once at most and holding what its
/// writer writes, and at least one of them; records of no owner pass, whatever they hold, and no
/// record holds a bracket: saves nest none. Incomplete when a record of the owner is missing: it
/// then reads as 0.
Verdict judge_records(std::string_view text, std::span<const KnownRecord> known);

/// A whole number in decimal, as saves write them.
bool is_number(std::string_view text);

/// "true" or "false".
bool is_flag_text(std::string_view text);

}  // namespace saved

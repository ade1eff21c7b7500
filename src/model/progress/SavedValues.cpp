/*
 * Turns the text of save files into bounded values and judges whether a text is what its writer
 * writes. `read` fetches a file and passes it to the owner's judge; a verdict other than whole is
 * reported to `engine::files`, but the text is returned all the same. The owner then picks single
 * records from it with calls such as `count` and `flag`. These do not depend on the verdict, so
 * each bounds or checks its value itself.
 */
#include "model/progress/SavedValues.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "services/PF.h"

namespace saved {
namespace {

constexpr std::string_view kLineEnds = "\r\n";
/// Neither a tag's name nor a value holds these.
constexpr std::string_view kNeverInRecords{"[]\0", 3};

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

/// Takes the digits at the front of `text`; false when there are none.
bool take_digits(std::string_view& text) {
    // The search gives `npos` when digits run to the end, and the minimum turns that into the
    // length.
    const size_t digits = std::min(text.find_first_not_of("0123456789"), text.size());
    text.remove_prefix(digits);
    return digits > 0;
}

/// A real number as a stream writes it: "-12", "0.5", "1e+06", "1.5e-07".
bool is_real_number(std::string_view text) {
    if (text.starts_with('-')) text.remove_prefix(1);
    const bool whole = take_digits(text);
    bool fraction = false;
    if (text.starts_with('.')) {
        text.remove_prefix(1);
        fraction = take_digits(text);
    }
    // Digits on one side of the point are enough: "5." and ".5" pass, "." and "-" do not.
    if (!whole && !fraction) return false;
    if (text.starts_with('e') || text.starts_with('E')) {
        text.remove_prefix(1);
        if (text.starts_with('+') || text.starts_with('-')) text.remove_prefix(1);
        if (!take_digits(text)) return false;
    }
    // Anything left over fails the text: "1.2.3" stops with ".3" remaining.
    return text.empty();
}

bool holds_what_is_written(std::string_view value, Holds holds) {
    switch (holds) {
        case Holds::whole_number:
            return is_number(value);
        case Holds::real_number:
            return is_real_number(value);
        case Holds::flag:
            return is_flag_text(value);
    }
    return false;
}

int never_negative(std::string_view name, int value) {
    if (value >= 0) return value;
    // The name is a view that need not end in a NUL, so its length is passed along with it.
    engine::log("a saved %.*s of %d reads as 0: play never takes it below 0",
                static_cast<int>(name.size()), name.data(), value);
    return 0;
}

}  // namespace

int count(std::string_view text, std::string_view name) {
    return std::clamp(PF::keyint(text, name), -kLargestCount, kLargestCount);
}

int real_count(std::string_view text, std::string_view name) {
    const double value = PF::keyfloat(text, name);
    // Has to come before the clamp, which would let a NaN through, and converting a NaN to int is
    // undefined.
    if (std::isnan(value)) return 0;
    // Clamped while still a double, because converting one beyond the range of int is undefined.
    // 2.9 becomes 2, and 1e12 becomes 1,000,000,000.
    return static_cast<int>(std::clamp<double>(value, -kLargestCount, kLargestCount));
}

int owned(std::string_view text, std::string_view name) {
    return never_negative(name, count(text, name));
}

std::int64_t second(std::string_view text, std::string_view name) {
    // Not `PF::keylong`: a long has 32 bits on some phones.
    const std::int64_t value = std::strtoll(PF::key(text, name).c_str(), nullptr, 10);
    // `strtoll` gives 0 for text without a number and the nearest limit for one too large, which
    // is then cut to the range here.
    return std::clamp(value, -kLatestSecond, kLatestSecond);
}

bool flag(std::string_view text, std::string_view name) {
    return PF::key_format(text, name) == "true";
}

std::string read(const std::string& file, const Form& form) {
    const std::string path = engine::files::dataDir() + file;
    std::optional<std::string> text = engine::files::readSave(path, form.most);
    if (!text) return "";
    if (text->empty()) {
        // What a crash may leave of a save.
        engine::files::distrust(path, "is empty");
        return "";
    }
    // The search for a NUL comes first, so a judge never gets a text that holds one. The form has
    // to carry a judge, as calling an empty `std::function` throws.
    switch (text->find('\0') == std::string::npos ? form.judge(*text) : Verdict::damaged) {
        case Verdict::whole:
            break;
        case Verdict::incomplete:
            engine::files::distrustAsIncomplete(path, "lacks some of what the game always writes");
            break;
        case Verdict::damaged:
            engine::files::distrust(path, "does not parse");
            break;
    }
    // All three verdicts end here. The move is spelled out because returning `*text` would copy
    // the string.
    return std::move(*text);
}

Verdict judge_records(std::string_view text, std::span<const KnownRecord> known) {
    std::vector<bool> found(known.size());
    for (size_t at = text.find_first_not_of(kLineEnds); at != std::string_view::npos;
         at = text.find_first_not_of(kLineEnds, at)) {
        // Between records only line ends may stand, so a space or a stray letter there is damage.
        if (text[at] != '[') return Verdict::damaged;
        // Stops at the first bracket or NUL, so in "[a[b]" it meets "[" instead of "]" and the
        // text is damaged.
        const size_t name_end = text.find_first_of(kNeverInRecords, at + 1);
        if (name_end == std::string_view::npos || text[name_end] != ']') return Verdict::damaged;
        const std::string_view tag = text.substr(at, name_end + 1 - at);
        const std::string_view name = tag.substr(1, tag.size() - 2);
        if (name.empty() || name.find_first_of(kLineEnds) != std::string_view::npos) {
            return Verdict::damaged;
        }

        const size_t value_end = text.find_first_of(kNeverInRecords, name_end + 1);
        // The value has to be followed by the very same tag. In "[coins]5[coins]" the tag takes 7
        // characters, the value ends at 8, and the next search starts at 15, the end of the text.
        if (value_end == std::string_view::npos || text.substr(value_end, tag.size()) != tag) {
            return Verdict::damaged;
        }
        const std::string_view value = text.substr(name_end + 1, value_end - name_end - 1);
        const auto owner =
            std::find_if(known.begin(), known.end(),
                         [name](const KnownRecord& record) { return record.name == name; });
        if (owner != known.end()) {
            // Its reader takes the first: a second one would be lost at the next save.
            if (found[owner - known.begin()]) return Verdict::damaged;
            if (!holds_what_is_written(value, owner->holds)) return Verdict::damaged;
            found[owner - known.begin()] = true;
        }
        at = value_end + tag.size();
    }
    // Tested before the completeness check: for an empty `known` both tests hold, and the verdict
    // is then damaged.
    if (std::none_of(found.begin(), found.end(), std::identity())) return Verdict::damaged;
    return std::all_of(found.begin(), found.end(), std::identity()) ? Verdict::whole
                                                                    : Verdict::incomplete;
}

bool is_number(std::string_view text) {
    if (text.starts_with('-')) text.remove_prefix(1);
    // The test for empty is needed, as `all_of` holds for no characters: "" and "-" would
    // otherwise pass as numbers.
    return !text.empty() && std::all_of(text.begin(), text.end(), is_digit);
}

bool is_flag_text(std::string_view text) {
    return text == "true" || text == "false";
}

}  // namespace saved

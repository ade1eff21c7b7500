#include "model/progress/SavedValues.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "services/PF.h"

namespace saved {
namespace {

int never_negative(std::string_view name, int value) {
    if (value >= 0) return value;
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
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp<double>(value, -kLargestCount, kLargestCount));
}

int owned(std::string_view text, std::string_view name) {
    return never_negative(name, count(text, name));
}

int real_owned(std::string_view text, std::string_view name) {
    return never_negative(name, real_count(text, name));
}

std::int64_t second(std::string_view text, std::string_view name) {
    // Not `PF::keylong`: a long has 32 bits on some phones.
    const std::int64_t value = std::strtoll(PF::key(text, name).c_str(), nullptr, 10);
    return std::clamp(value, -kLatestSecond, kLatestSecond);
}

bool flag(std::string_view text, std::string_view name) {
    return PF::key_format(text, name) == "true";
}

std::string read(const std::string& file, Sound sound) {
    const std::string path = engine::files::dataDir() + file;
    std::optional<std::string> text = engine::files::read(path);
    if (!text) return "";
    if (text->find('\0') != std::string::npos || !sound(*text)) {
        engine::files::distrust(path, "does not parse");
    }
    return std::move(*text);
}

bool is_number(std::string_view text) {
    if (text.starts_with('-')) text.remove_prefix(1);
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool is_flag_text(std::string_view text) {
    return text == "true" || text == "false";
}

bool has_numbers(std::string_view text, std::initializer_list<std::string_view> names) {
    return std::all_of(names.begin(), names.end(),
                       [text](std::string_view name) { return is_number(PF::key(text, name)); });
}

}  // namespace saved

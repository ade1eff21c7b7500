#include "model/progress/SavedValues.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "services/PF.h"

namespace saved {

int count(std::string_view text, std::string_view name) {
    return std::clamp(PF::keyint(text, name), -kLargestCount, kLargestCount);
}

int real_count(std::string_view text, std::string_view name) {
    const double value = PF::keyfloat(text, name);
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp<double>(value, -kLargestCount, kLargestCount));
}

std::int64_t second(std::string_view text, std::string_view name) {
    // Not `PF::keylong`: a long has 32 bits on some phones.
    const std::int64_t value = std::strtoll(PF::key(text, name).c_str(), nullptr, 10);
    return std::clamp(value, -kLatestSecond, kLatestSecond);
}

bool flag(std::string_view text, std::string_view name) {
    return PF::key_format(text, name) == "true";
}

}  // namespace saved

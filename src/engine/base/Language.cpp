/*
 * Maps a locale name to a language through a fixed table, with English as the answer whenever
 * nothing matches.
 */
#include "engine/base/Language.h"

#include <cstdlib>
#include <utility>

namespace engine {
namespace {

constexpr std::pair<std::string_view, Language> kLanguages[] = {
    {"zh", Language::Chinese},  {"fr", Language::French},     {"de", Language::German},
    {"es", Language::Spanish},  {"ru", Language::Russian},    {"ko", Language::Korean},
    {"ja", Language::Japanese}, {"pt", Language::Portuguese},
};

}  // namespace

Language languageOfLocale(std::string_view locale) {
    // "pt_BR.UTF-8" gives "pt"; a name with none of these separators is taken whole.
    const std::string_view code = locale.substr(0, locale.find_first_of("_-.@"));
    for (const auto& [knownCode, language] : kLanguages) {
        if (code == knownCode) return language;
    }
    return Language::English;
}

Language currentLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        // The first variable that is set and not empty decides, even when its language is not
        // listed: with LC_ALL=C the answer is English whatever LANG holds.
        if (locale && *locale) return languageOfLocale(locale);
    }
    return Language::English;
}

}  // namespace engine

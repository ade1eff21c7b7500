#pragma once

#include <string_view>

namespace engine {

/// The game stores these codes as numbers, so their values are fixed.
enum class Language {
    English = 0,
    Chinese = 1,
    French = 2,
    German = 4,
    Spanish = 5,
    Russian = 7,
    Korean = 8,
    Japanese = 9,
    Portuguese = 11,
};

/// The language of a locale name such as "pt_BR.UTF-8"; English for any that is not listed.
Language languageOfLocale(std::string_view locale);

/// The player's language, from the locale of the environment.
Language currentLanguage();

}  // namespace engine

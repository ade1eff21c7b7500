#pragma once

#include <list>
#include <string>
#include <string_view>

/// How the home screen and the preload scene step through the preload list.
namespace preload {

inline constexpr float kSecondsBefore = 1;
inline constexpr float kSecondsPerSound = 0.03f;
inline constexpr float kSecondsPerSheet = 0.2f;
inline constexpr float kSecondsAfter = 0.5f;

/// The names in the list's record "sound" or "picture", in their order.
std::list<std::string> names(std::string_view record);

/// Starts decoding the pictures of the listed sheets, in their order, on other threads.
void decode_sheets_ahead();

}  // namespace preload

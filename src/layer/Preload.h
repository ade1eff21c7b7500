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

/// The preload list, read from the package once, with what is wrong with it reported.
class List {
public:
    List();

    /// The names in the record "sound" or "picture", in their order.
    std::list<std::string> names(std::string_view record) const;

    /// Starts decoding the pictures of the listed sheets, in their order, on other threads.
    void decode_sheets_ahead() const;

private:
    std::string text_;
};

/// The names in a record of the list as the package has it now.
std::list<std::string> names(std::string_view record);

}  // namespace preload

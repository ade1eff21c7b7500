/*
 * Turns the program's arguments into a `CommandLine`, or into an error that names the refused
 * option. Options are read from left to right, and a repeated one overrides its earlier value.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace {

constexpr int kLongestSide = 8192;

std::optional<int> parseSide(std::string_view text) {
    int side = 0;
    const char* const end = text.data() + text.size();
    // The whole text has to be digits, so "800x2" fails at the "x". A number too large for an int
    // leaves `side` at 0, which the range check refuses, as it does an empty text.
    const bool whole = std::from_chars(text.data(), end, side).ptr == end;
    if (!whole || side < 1 || side > kLongestSide) return std::nullopt;
    return side;
}

std::optional<engine::Size> parseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const auto width = parseSide(text.substr(0, cross));
    const auto height = parseSide(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    return engine::Size(*width, *height);
}

}  // namespace

std::optional<CommandLine> CommandLine::parse(const std::vector<std::string_view>& arguments,
                                              std::string& error) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string option(arguments[i]);
        // Steps `i` onto the value, so the loop does not read it as an option. At the end of the
        // list it gives an empty text, which both users refuse.
        const auto takeValue = [&] { return ++i < arguments.size() ? arguments[i] : ""; };
        const auto refuse = [&](const char* reason) {
            error = option + reason;
            return std::nullopt;
        };

        if (option == "--help") {
            // Reading goes on, so a bad option after "--help" still fails the whole line.
            line.help = true;
        } else if (option == "--data-dir" || option == "--assets-dir") {
            std::string& folder = option == "--data-dir" ? line.dataDir : line.assetsDir;
            folder = takeValue();
            if (folder.empty()) return refuse(" needs a folder");
        } else if (option == "--size") {
            line.size = parseSize(takeValue());
            if (!line.size) return refuse(" needs a size such as 480x800");
        } else {
            return refuse(" is not an option");
        }
    }
    return line;
}

/*
 * Reads and writes the game's plain text formats, and holds small helpers for files, times and
 * random numbers. Values sit between two copies of a bracketed tag and are cut out as text before
 * being turned into numbers. Matrices are written with their top row first but held with the
 * bottom row at index 0, so reading and writing both reverse the lines. Missing tags, files and
 * cells give empty text, zero or a fill value instead of an error.
 */
#include "services/PF.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numeric>

#include "Common/Convert.h"
#include "Common/Data/DataReader.h"
#include "engine/base/Files.h"

namespace {

constexpr auto kNotFound = std::string_view::npos;

/// The text between the first `opening` and the next `closing`; empty when either is missing.
std::string_view between(std::string_view text, std::string_view opening,
                         std::string_view closing) {
    const size_t found = text.find(opening);
    if (found == kNotFound) return {};
    // The search for the end starts after the opening, so one tag can serve as both: "[a]5[a]"
    // gives "5".
    text.remove_prefix(found + opening.size());
    const size_t end = text.find(closing);
    return end == kNotFound ? std::string_view() : text.substr(0, end);
}

template <class T, class ReadValue>
Matrix<T> read_matrix(std::string text, std::string_view separator, int rows, int columns,
                      const T& fill, ReadValue read_value) {
    Matrix<T> matrix = PF::create_matrix(std::max(rows, 0), std::max(columns, 0), fill);
    PF::replaceall(text, "\r\n", "\n");
    std::vector<std::string> lines = PF::spilt(text, "\n");
    // Without this a line end at the close of the text would count as the bottom row.
    std::erase(lines, "");

    // Lines are taken from the end: "1,2" above "3,4" makes row 0 {3, 4}. Rows and cells that the
    // text lacks keep the fill, and surplus ones are dropped.
    for (std::vector<T>& row : matrix) {
        if (lines.empty()) break;
        const std::vector<std::string> pieces = PF::spilt(lines.back(), separator);
        lines.pop_back();
        const size_t count = std::min(pieces.size(), row.size());
        std::transform(pieces.begin(), pieces.begin() + count, row.begin(), read_value);
    }
    return matrix;
}

std::string path_in(const std::string& folder, const std::string& name) {
    return folder.ends_with('/') ? folder + name : folder + "/" + name;
}

}  // namespace

std::string PF::tag_of(std::string_view name) {
    return "[" + std::string(name) + "]";
}

// A missing record and an empty one both give "".
std::string PF::key(std::string_view text, std::string_view name) {
    const std::string tag = tag_of(name);
    return std::string(between(text, tag, tag));
}

std::string PF::key_format(std::string_view text, std::string_view name) {
    std::string value = key(text, name);
    format_string(value);
    return value;
}

long PF::keylong(std::string_view text, std::string_view name) {
    // An empty name would look for "[]", so it gives 0 at once, as in the two readers below.
    return name.empty() ? 0 : to_long(key(text, name));
}

int PF::keyint(std::string_view text, std::string_view name) {
    return name.empty() ? 0 : to_int(key(text, name));
}

float PF::keyfloat(std::string_view text, std::string_view name) {
    return name.empty() ? 0 : Convert::ToFloat(key(text, name));
}

std::string PF::key_tmx_matrix(std::string_view layout, std::string_view layer) {
    // The closing quote is part of the search, so layer "a" does not match "ab".
    const size_t tag = layout.find("<layer name=\"" + std::string(layer) + "\"");
    if (tag == kNotFound) return "";
    std::string csv(between(layout.substr(tag), "<data encoding=\"csv\">", "</data>"));
    format_string(csv);
    return csv;
}

std::string PF::real_string(double value) {
    char text[32];
    // %g keeps six significant digits and drops trailing zeros: 2.50 gives "2.5", and 1234567
    // gives "1.23457e+06".
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

long PF::to_long(const std::string& text) {
    // Reads up to the first character that is no digit, so "12px" gives 12, and text without a
    // number gives 0.
    return std::strtol(text.c_str(), nullptr, 10);
}

int PF::to_int(const std::string& text) {
    return Convert::ToInt32(text);
}

// Blanks go before the line ends are merged, so a line of spaces vanishes too. After the merge at
// most one line end is left at either end, and one removal each is enough.
void PF::format_string(std::string& text) {
    replaceall(text, "\r\n", "\n");
    std::erase(text, '\t');
    std::erase(text, ' ');
    const auto both_line_ends = [](char a, char b) { return a == '\n' && b == '\n'; };
    text.erase(std::unique(text.begin(), text.end(), both_line_ends), text.end());
    if (text.starts_with('\n')) text.erase(0, 1);
    if (text.ends_with('\n')) text.pop_back();
}

std::vector<std::string> PF::spilt(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    if (separator.empty()) {
        for (const char character : text) pieces.emplace_back(1, character);
        return pieces;
    }
    // Empty pieces are kept: "a,,b" gives three, a closing separator adds an empty last one, and
    // an empty text gives one empty piece.
    for (size_t end = text.find(separator); end != kNotFound; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

void PF::replaceall(std::string& text, std::string_view pattern, std::string_view replacement) {
    // An empty pattern is found everywhere without using up any text, so the loop would not end.
    if (pattern.empty()) return;
    std::string result;
    std::string_view rest = text;
    for (size_t found = rest.find(pattern); found != kNotFound; found = rest.find(pattern)) {
        // Replacements go to a separate string and are not searched again: "aa" to "a" turns "aaa"
        // into "aa".
        result.append(rest.substr(0, found)).append(replacement);
        rest.remove_prefix(found + pattern.size());
    }
    result.append(rest);
    text = std::move(result);
}

std::string PF::time_string(int seconds) {
    constexpr int kMinute = 60;
    constexpr int kHour = 3600;
    char text[32];
    // 65 gives "1:05" and 3599 gives "59:59"; from an hour on, 3725 gives "1:02:05".
    if (seconds < kHour) {
        std::snprintf(text, sizeof text, "%01d:%02d", seconds / kMinute, seconds % kMinute);
    } else {
        std::snprintf(text, sizeof text, "%01d:%02d:%02d", seconds / kHour,
                      seconds % kHour / kMinute, seconds % kMinute);
    }
    return text;
}

IntMatrix PF::parse_matrix(std::string text, std::string_view separator, int rows, int columns,
                           int fill) {
    return read_matrix(std::move(text), separator, rows, columns, fill, to_int);
}

StringMatrix PF::parse_matrix_string(std::string text, std::string_view separator, int rows,
                                     int columns, const std::string& fill) {
    return read_matrix(std::move(text), separator, rows, columns, fill, tostring<std::string>);
}

std::string PF::create_string(const IntMatrix& matrix, std::string_view separator) {
    std::string text;
    // Starts with the last row, so that parse_matrix puts each row back at its index.
    for (auto row = matrix.rbegin(); row != matrix.rend(); ++row) {
        if (row != matrix.rbegin()) text += "\r\n";
        for (size_t column = 0; column < row->size(); ++column) {
            if (column > 0) text += separator;
            text += tostring((*row)[column]);
        }
    }
    return text;
}

void PF::save_string(const std::string& name, const std::string& text) {
    save_string(engine::files::dataDir(), name, text);
}

void PF::save_string(const std::string& folder, const std::string& name, const std::string& text) {
    // The text is cut at its first zero character; without one it is saved whole.
    engine::files::replace(path_in(folder, name), text.substr(0, text.find('\0')));
}

std::string PF::read_string(const std::string& name) {
    return read_string(engine::files::dataDir(), name);
}

std::string PF::read_string(const std::string& folder, const std::string& name) {
    return engine::files::read(path_in(folder, name)).value_or("");
}

std::string PF::read_asset_string(std::string_view name) {
    return DataReader::GetString(std::string(name));
}

void PF::seed_random(long seed) {
    // The generator is shared by the whole process, and the same seed repeats the same numbers.
    srand48(seed);
}

long PF::rand_long(long n) {
    // Gives 0 to n - 1 for a positive n; the test for 0 avoids a division by zero.
    return n == 0 ? 0 : lrand48() % n;
}

float PF::rand_float() {
    constexpr long kSteps = 10000;
    // The result runs from 0 to 0.9999 in steps of 0.0001 and does not reach 1.
    return static_cast<float>(rand_long(kSteps)) / kSteps;
}

bool PF::is_rand0(long n) {
    // True once in n draws on average, and each time for n = 1. Below 1 it is false and uses up no
    // random number.
    return n >= 1 && rand_long(n) == 0;
}

std::vector<int> PF::of_get_rand_postions(int n, int k) {
    if (n <= 0 || k <= 0) return {};
    std::vector<int> pool(n);
    std::iota(pool.begin(), pool.end(), 0);
    // When all n positions are wanted they come back in rising order, without a draw.
    return k >= n ? pool : rand_draw(std::move(pool), k);
}

void PF::set_range(int& value, int low, int high) {
    // The upper limit is applied last, so it wins if the limits cross.
    value = std::min(std::max(value, low), high);
}

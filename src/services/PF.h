#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// A grid indexed [row][column]. Row 0 is the bottom row of a board.
template <class T>
using Matrix = std::vector<std::vector<T>>;
using IntMatrix = Matrix<int>;
using StringMatrix = Matrix<std::string>;

/// The helpers that levels, saves and screens share: the two text formats, whole text files and
/// the game's random numbers.
///
/// In key-tag text a value stands between two equal tags: "[row_count]9[row_count]". Matrix text
/// has a line for each board row and reads as the board looks, so its last line is row 0.
class PF {
public:
    // Key-tag text. A record that is missing reads as "" or 0.

    /// The text between the first two tags of that name, byte for byte.
    static std::string key(std::string_view text, std::string_view name);
    /// `key`, normalised by `format_string`.
    static std::string key_format(std::string_view text, std::string_view name);
    static long keylong(std::string_view text, std::string_view name);
    /// `keylong` for a value that is kept in an int.
    static int keyint(std::string_view text, std::string_view name);
    static float keyfloat(std::string_view text, std::string_view name);
    /// The normalised CSV data of a layer of a tile map, which is searched as plain text.
    static std::string key_tmx_matrix(std::string_view layout, std::string_view layer);

    /// One record with its line end.
    template <class T>
    static std::string create_key(std::string_view name, const T& value) {
        const std::string tag = tag_of(name);
        return tag + tostring(value) + tag + "\r\n";
    }

    // Text.

    /// A whole number in decimal, a real number with at most six significant digits, a text as is.
    template <class T>
    static std::string tostring(const T& value) {
        if constexpr (std::is_integral_v<T>) {
            return std::to_string(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            return real_string(value);
        } else {
            return std::string(value);
        }
    }

    /// The number a text starts with, or 0. One that is too large gives the type's limit.
    static long to_long(const std::string& text);
    static int to_int(const std::string& text);

    /// Drops blanks, tabs, empty lines and the outer line ends, and turns CR LF into LF.
    static void format_string(std::string& text);
    /// The pieces between separators, empty ones too; one per character for an empty separator.
    static std::vector<std::string> spilt(std::string_view text, std::string_view separator);
    /// Replaces from left to right, never searching inside a replacement.
    static void replaceall(std::string& text, std::string_view pattern,
                           std::string_view replacement);
    /// "m:ss", or "h:mm:ss" from one hour on.
    static std::string time_string(int seconds);

    // Matrix text. What is read always has the shape asked for: it is cut, or padded with `fill`.

    template <class T>
    static Matrix<T> create_matrix(unsigned rows, unsigned columns, const T& value) {
        return Matrix<T>(rows, std::vector<T>(columns, value));
    }
    static IntMatrix parse_matrix(std::string text, std::string_view separator, int rows,
                                  int columns, int fill);
    static StringMatrix parse_matrix_string(std::string text, std::string_view separator, int rows,
                                            int columns, const std::string& fill);
    static std::string create_string(const IntMatrix& matrix, std::string_view separator);

    // Files. Without a folder a name is in the writable folder. A missing file reads as "".

    /// Replaces the file with the text up to its first NUL. When that fails, the failure is logged
    /// and the old file stays whole.
    static void save_string(const std::string& name, const std::string& text);
    static void save_string(const std::string& folder, const std::string& name,
                            const std::string& text);
    static std::string read_string(const std::string& name);
    static std::string read_string(const std::string& folder, const std::string& name);
    /// A text of the package. It may be absent: that is no asset error.
    static std::string read_asset_string(std::string_view name);

    /// Converts the older level description "screen_fruit_2/" + `level` of the package into a
    /// level text, and saves that under the same bare name.
    static void of_trans_fruit_2_screen(const std::string& level);

    // Numbers. Every random draw of the game goes through `rand_long`.

    /// Restarts the random numbers: one seed gives one game.
    static void seed_random(long seed);
    /// 0 to n - 1; 0, without a draw, when n is 0.
    static long rand_long(long n);
    /// 0 to 0.9999 in steps of 0.0001.
    static float rand_float();
    /// A one-in-n chance; never, and without a draw, when n is below 1.
    static bool is_rand0(long n);
    /// k different indices below n in the order drawn; all of them in order when k is at least n.
    static std::vector<int> of_get_rand_postions(int n, int k);
    /// Clamps the value. When the bounds cross, `high` wins.
    static void set_range(int& value, int low, int high);

    /// One entry of a list that is not empty, each as likely as any other.
    template <class T>
    static T rand_pick(const std::vector<T>& list) {
        return list[rand_long(std::ssize(list))];
    }

    /// Up to `count` entries of the pool, none twice, in the order drawn.
    template <class T>
    static std::vector<T> rand_draw(std::vector<T> pool, long count) {
        std::vector<T> drawn;
        while (std::ssize(drawn) < count && !pool.empty()) {
            const auto entry = pool.begin() + rand_long(std::ssize(pool));
            drawn.push_back(*entry);
            pool.erase(entry);
        }
        return drawn;
    }

private:
    static std::string tag_of(std::string_view name);
    static std::string real_string(double value);
};

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A value of an XML property list: a dictionary, an array, a text, a number or a truth value.
/// Asking for what is not there gives an absent value, so look-ups can be chained.
class PropertyList {
public:
    enum class Kind { Absent, Dictionary, Array, Text, Number, Boolean };

    /// Reads a packaged file. A missing or malformed one is an asset error.
    static std::optional<PropertyList> load(std::string_view name);
    /// Nothing when the text is no property list; `error` then says why.
    static std::optional<PropertyList> parse(std::string_view xml, std::string& error);

    /// Reads a packaged JSON file into the same kind of tree; `null` becomes an absent value.
    static std::optional<PropertyList> loadJson(std::string_view name);

    Kind kind() const { return kind_; }
    bool isPresent() const { return kind_ != Kind::Absent; }

    /// The members of a dictionary or an array, in the file's order.
    const std::vector<PropertyList>& items() const { return items_; }
    /// The key under which this value stands in its dictionary.
    const std::string& key() const { return key_; }
    const PropertyList& operator[](std::string_view key) const;

    /// Empty unless this is a text.
    const std::string& text() const { return text_; }
    float number(float fallback = 0) const { return kind_ == Kind::Number ? number_ : fallback; }
    bool boolean(bool fallback = false) const {
        return kind_ == Kind::Boolean ? number_ != 0 : fallback;
    }

private:
    class Reader;
    class JsonReader;

    Kind kind_ = Kind::Absent;
    float number_ = 0;
    std::string key_;
    std::string text_;
    std::vector<PropertyList> items_;
};

}  // namespace engine

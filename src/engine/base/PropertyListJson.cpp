/*
 * Reads JSON into the same tree as the XML reader, but from a stream of events. `loadJson` runs
 * the parser, which calls the handler once per value, key or bracket; `open_` holds the path of
 * containers from `document_` down to the innermost, where the next value is added. A handler that
 * returns false stops the parser, and the failure is reported with its byte offset.
 */
#include <cmath>
#include <limits>

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include "engine/base/Assets.h"
#include "engine/base/PropertyList.h"

namespace engine {

/// Builds the tree from RapidJSON's events, and gives up on a depth that would exhaust the stack.
class PropertyList::JsonReader
    : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, JsonReader> {
public:
    bool Null() { return add(Kind::Absent); }
    bool Bool(bool value) { return add(Kind::Boolean, value); }
    bool Int(int value) { return Double(value); }
    bool Uint(unsigned value) { return Double(value); }
    bool Int64(std::int64_t value) { return Double(static_cast<double>(value)); }
    bool Uint64(std::uint64_t value) { return Double(static_cast<double>(value)); }
    bool Double(double value) {
        // Checked before the conversion, as a double beyond the float range cannot be cast to
        // float soundly: 1e39 stops the parse.
        return std::abs(value) <= std::numeric_limits<float>::max() &&
               add(Kind::Number, static_cast<float>(value));
    }
    bool String(const char* text, rapidjson::SizeType length, bool) {
        add(Kind::Text);
        // Copies the characters, which lie in the buffer that `loadJson` frees when it returns.
        latest().text_.assign(text, length);
        return true;
    }
    bool Key(const char* text, rapidjson::SizeType length, bool) {
        key_.assign(text, length);
        return true;
    }
    bool StartObject() { return open(Kind::Dictionary); }
    bool EndObject(rapidjson::SizeType) { return close(); }
    bool StartArray() { return open(Kind::Array); }
    bool EndArray(rapidjson::SizeType) { return close(); }

    PropertyList& latest() { return open_.back()->items_.back(); }

private:
    static constexpr std::size_t kDeepest = 100;

    bool add(Kind kind, float number = 0) {
        PropertyList& value = open_.back()->items_.emplace_back();
        value.kind_ = kind;
        value.number_ = number;
        // Hands over the pending key and leaves `key_` empty, so that elements of an array, or of
        // a container just opened, do not inherit it.
        value.key_.swap(key_);
        return true;
    }
    bool open(Kind kind) {
        add(kind);
        // The pointer stays valid because the parent's items cannot grow until this container is
        // closed.
        open_.push_back(&latest());
        // `document_` counts as one level, so 99 nested containers pass and the hundredth stops
        // the parse.
        return open_.size() <= kDeepest;
    }
    bool close() {
        open_.pop_back();
        return true;
    }

    PropertyList document_;
    std::vector<PropertyList*> open_{&document_};
    std::string key_;
};

std::optional<PropertyList> PropertyList::loadJson(std::string_view name) {
    std::optional<std::string> bytes = readAsset(name);
    if (!bytes) return std::nullopt;

    JsonReader tree;
    // Strings are decoded in place, so the buffer must be writable and end in a null, as a
    // `std::string` does.
    rapidjson::InsituStringStream stream(bytes->data());
    constexpr unsigned kFlags = rapidjson::kParseInsituFlag;
    const rapidjson::ParseResult result = rapidjson::Reader().Parse<kFlags>(stream, tree);
    if (result.IsError()) {
        reportAssetError(name, "bad JSON at byte " + std::to_string(result.Offset()) + ": " +
                                   rapidjson::GetParseError_En(result.Code()));
        return std::nullopt;
    }
    // With every container closed, `open_` holds only `document_` again, so the latest item is the
    // root value.
    return std::move(tree.latest());
}

}  // namespace engine

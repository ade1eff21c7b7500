/*
 * Turns the XML text of a property list into a tree of values. `load` fetches the asset and passes
 * it to `parse`, which lets tinyxml2 build a document and then has `Reader` walk it recursively
 * from the first element inside `plist`. The first fault ends the walk: its message goes into the
 * caller's `error`, and the half-built tree is dropped.
 */
#include "engine/base/PropertyList.h"

#include <cmath>

#include <tinyxml2.h>

#include "engine/base/Assets.h"

namespace engine {

using tinyxml2::XMLElement;

/// Turns XML elements into values, and keeps the reason when one cannot be read.
class PropertyList::Reader {
public:
    explicit Reader(std::string& error) : error_(error) {}

    // Picks the kind of value by the tag alone and fills `value`, which must be fresh, since
    // members are appended to it. `readMembers` calls back here for each member, so the recursion
    // goes as deep as the elements nest.
    bool read(const XMLElement& element, PropertyList& value) {
        const std::string_view tag = element.Name();
        if (tag == "dict") return readMembers(element, Kind::Dictionary, value);
        if (tag == "array") return readMembers(element, Kind::Array, value);
        if (tag == "integer" || tag == "real") return readNumber(element, value);
        if (tag == "string") {
            value.kind_ = Kind::Text;
            value.text_ = textOf(element);
            return true;
        }
        if (tag == "true" || tag == "false") {
            value.kind_ = Kind::Boolean;
            value.number_ = tag == "true" ? 1 : 0;
            return true;
        }
        return fail(element, "is no kind of value");
    }

private:
    static const char* textOf(const XMLElement& element) {
        // `GetText` gives null for an element without text, such as an empty `string`, which is
        // read as an empty text.
        return element.GetText() ? element.GetText() : "";
    }

    bool readNumber(const XMLElement& element, PropertyList& value) {
        value.kind_ = Kind::Number;
        const bool parsed = element.QueryFloatText(&value.number_) == tinyxml2::XML_SUCCESS;
        // Integers are held as floats too, so they are exact only up to 16777216: 16777217 is read
        // as 16777216. Infinities and NaN are refused.
        return (parsed && std::isfinite(value.number_)) || fail(element, "holds no number");
    }

    bool readMembers(const XMLElement& element, Kind kind, PropertyList& value) {
        value.kind_ = kind;
        for (auto* child = element.FirstChildElement(); child;
             child = child->NextSiblingElement()) {
            // This reference stays valid during the recursive `read`, which grows only the
            // member's own items.
            PropertyList& member = value.items_.emplace_back();
            if (kind == Kind::Dictionary) {
                if (std::string_view(child->Name()) != "key") return fail(*child, "has no key");
                if (!child->NextSiblingElement()) return fail(*child, "has no value");
                member.key_ = textOf(*child);
                // A dictionary alternates keys and values, so each round takes two elements: from
                // `key` the loop steps to the value here, and its own step then leads to the next
                // key.
                child = child->NextSiblingElement();
            }
            if (!read(*child, member)) return false;
        }
        return true;
    }

    // Always returns false, so that callers can report and give up in one expression.
    bool fail(const XMLElement& element, const char* fault) {
        error_ =
            "line " + std::to_string(element.GetLineNum()) + ": <" + element.Name() + "> " + fault;
        return false;
    }

    std::string& error_;
};

std::optional<PropertyList> PropertyList::load(std::string_view name) {
    const auto xml = readAsset(name);
    if (!xml) return std::nullopt;
    std::string error;
    auto list = parse(*xml, error);
    if (!list) reportAssetError(name, error);
    return list;
}

std::optional<PropertyList> PropertyList::parse(std::string_view xml, std::string& error) {
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        error = document.ErrorStr();
        return std::nullopt;
    }
    const XMLElement* const plist = document.FirstChildElement("plist");
    const XMLElement* const root = plist ? plist->FirstChildElement() : nullptr;
    if (!root) {
        error = "not a property list";
        return std::nullopt;
    }
    PropertyList list;
    if (!Reader(error).read(*root, list)) return std::nullopt;
    return list;
}

// Searches in file order, so the first of two equal keys wins. Every miss returns the same static
// absent value, which has no members either, so a chain of look-ups such as list["a"]["b"] ends
// there without a check at each step.
const PropertyList& PropertyList::operator[](std::string_view key) const {
    static const PropertyList absent;
    if (kind_ != Kind::Dictionary) return absent;
    for (const PropertyList& item : items_) {
        if (item.key_ == key) return item;
    }
    return absent;
}

}  // namespace engine

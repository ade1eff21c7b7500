#include "Common/Data/KeyValueData.h"

#include <cctype>
#include <cstdlib>
#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <utility>

#include <tinyxml2.h>

#include "Common/Convert.h"
#include "engine/base/Files.h"

namespace {

using tinyxml2::XMLElement;
using tinyxml2::XMLPrinter;

/// Far more than the players' flags and counters take: a larger file is not read.
constexpr std::uintmax_t kMostBytes = 16 << 20;

/// Calls `visit(section name, map)` for the store's maps, in the order the file has them.
void ForEachSection(auto& store, auto visit) {
    visit("int", store.m_Int);
    visit("double", store.m_Double);
    visit("string", store.m_String);
    visit("bool", store.m_Bool);
    visit("vector_string", store.m_VectorString);
    visit("vector_int", store.m_VectorInt);
    visit("unordered_set_string", store.m_UnorderedSetString);
    visit("unordered_map_string_string", store.m_UnorderedMapStringString);
    visit("unordered_map_string_int", store.m_UnorderedMapStringInt);
}

/// A value that stands in one "val" attribute.
template <typename T>
concept Single = std::is_arithmetic_v<T> || std::is_same_v<T, std::string>;

/// A value whose items have keys of their own.
template <typename T>
concept Keyed = requires {
    typename T::mapped_type;
};

template <Single Value>
Value FromText(const char* text) {
    if constexpr (std::is_same_v<Value, std::string>) {
        return text;
    } else if constexpr (std::is_same_v<Value, double>) {
        return std::strtod(text, nullptr);
    } else {
        return static_cast<Value>(Convert::ToInt32(text));
    }
}

template <Single Value>
std::string ToText(const Value& value) {
    if constexpr (std::is_same_v<Value, std::string>) {
        return value;
    } else {
        return std::to_string(value);
    }
}

/// Reads an element into `value`; false when it lacks its "val". Such items are left out.
template <typename Value>
bool Read(const XMLElement& element, Value& value) {
    if constexpr (Single<Value>) {
        const char* text = element.Attribute("val");
        if (text) value = FromText<Value>(text);
        return text != nullptr;
    } else {
        for (auto* child = element.FirstChildElement(); child;
             child = child->NextSiblingElement()) {
            if constexpr (Keyed<Value>) {
                const char* key = child->Attribute("key");
                typename Value::mapped_type item{};
                if (key && Read(*child, item)) value[key] = std::move(item);
            } else {
                typename Value::value_type item{};
                if (Read(*child, item)) value.insert(value.end(), std::move(item));
            }
        }
        return true;
    }
}

/// Prints `value` into the open element, its items as child elements called `childName`.
template <typename Value>
void Print(XMLPrinter& printer, const Value& value, const char* childName = "item") {
    if constexpr (Single<Value>) {
        printer.PushAttribute("val", ToText(value).c_str());
    } else {
        for (const auto& item : value) {
            printer.OpenElement(childName);
            if constexpr (Keyed<Value>) {
                printer.PushAttribute("key", item.first.c_str());
                Print(printer, item.second);
            } else {
                Print(printer, item);
            }
            printer.CloseElement();
        }
    }
}

/// Whether `text` is a value that `ToText` writes, so that reading it loses nothing.
template <Single Value>
bool IsWritten(const char* text) {
    return text && ToText(FromText<Value>(text)) == text;
}

/// Whether the element has these attributes and no others, in this order.
bool HasAttributes(const XMLElement& element, std::initializer_list<const char*> names) {
    const tinyxml2::XMLAttribute* attribute = element.FirstAttribute();
    for (const char* name : names) {
        if (!attribute || std::string_view(attribute->Name()) != name) return false;
        attribute = attribute->Next();
    }
    return !attribute;
}

/// Whether the element holds a `Value` as `Print` writes it, with a "key" before it when `keyed`:
/// so that reading it takes in all it says. Keys and a set's members come once each, as in a map.
template <typename Value>
bool IsPrinted(const XMLElement& element, bool keyed, const char* childName = "item") {
    if constexpr (Single<Value>) {
        return HasAttributes(element, keyed ? std::initializer_list{"key", "val"}
                                            : std::initializer_list{"val"}) &&
               element.NoChildren() && IsWritten<Value>(element.Attribute("val"));
    } else {
        if (!HasAttributes(element, keyed ? std::initializer_list{"key"}
                                          : std::initializer_list<const char*>{})) {
            return false;
        }
        constexpr bool kIsSet = !Keyed<Value> && requires {
            typename Value::key_type;
        };
        std::unordered_set<std::string_view> seen;
        for (const tinyxml2::XMLNode* node = element.FirstChild(); node;
             node = node->NextSibling()) {
            const XMLElement* child = node->ToElement();
            if (!child || std::string_view(child->Name()) != childName) return false;
            if constexpr (Keyed<Value>) {
                const char* key = child->Attribute("key");
                if (!key || !seen.insert(key).second) return false;
                if (!IsPrinted<typename Value::mapped_type>(*child, true)) return false;
            } else {
                const char* member = child->Attribute("val");
                if (kIsSet && (!member || !seen.insert(member).second)) return false;
                if (!IsPrinted<typename Value::value_type>(*child, false)) return false;
            }
        }
        return true;
    }
}

/// The text without the blanks between its tags, which reading never sees.
std::string WithoutBlanksBetweenTags(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        size_t end = at;
        while (end < text.size() && std::isspace(static_cast<unsigned char>(text[end]))) ++end;
        const bool betweenTags =
            (at == 0 || text[at - 1] == '>') && (end == text.size() || text[end] == '<');
        if (end == at) {
            kept += text[at];
            ++end;
        } else if (!betweenTags) {
            kept.append(text, at, end - at);
        }
        at = end;
    }
    return kept;
}

/// Whether the document is one that `Save` writes: the non-empty sections, each once and in their
/// order, and in them nothing but their entries in the form it prints them. A byte that reading
/// takes otherwise than printing writes it (an unescaped "&", a carriage return in a value, a NUL
/// where the reading stops) would read as other text than the file holds, so the bytes must be
/// those that printing what was read gives.
bool IsSaved(const KeyValueData& store, const tinyxml2::XMLDocument& document,
             std::string_view text) {
    XMLPrinter printer;
    document.Print(&printer);
    if (WithoutBlanksBetweenTags(printer.CStr()) != WithoutBlanksBetweenTags(text)) return false;
    int previous = -1;
    for (const tinyxml2::XMLNode* node = document.FirstChild(); node; node = node->NextSibling()) {
        const XMLElement* section = node->ToElement();
        if (!section) return false;
        int index = 0;
        bool sound = false;
        ForEachSection(store, [&](const char* name, const auto& map) {
            if (std::string_view(section->Name()) == name) {
                sound = index > previous && !section->NoChildren() &&
                        IsPrinted<std::remove_cvref_t<decltype(map)>>(*section, false, name);
                previous = index;
            }
            ++index;
        });
        if (!sound) return false;
    }
    return true;
}

}  // namespace

void KeyValueData::Load(const std::string& path) {
    const auto text = engine::files::readSave(path, kMostBytes);
    // An empty store saves an empty file.
    if (!text || text->empty()) return;
    tinyxml2::XMLDocument document;
    if (document.Parse(text->data(), text->size()) != tinyxml2::XML_SUCCESS) {
        engine::files::distrust(path, "does not parse");
        return;
    }
    // Kept aside before the next save replaces it, and read as far as it goes.
    if (!IsSaved(*this, document, *text)) {
        engine::files::distrust(path, "holds what the store never writes");
    }

    ForEachSection(*this, [&](const char* name, auto& map) {
        if (const XMLElement* section = document.FirstChildElement(name)) Read(*section, map);
    });
}

void KeyValueData::Save(const std::string& path) const {
    XMLPrinter printer;
    ForEachSection(*this, [&](const char* name, const auto& map) {
        if (map.empty()) return;
        printer.OpenElement(name);
        Print(printer, map, name);
        printer.CloseElement();
    });
    engine::files::replace(path, printer.CStr());
}

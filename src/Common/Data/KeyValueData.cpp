#include "Common/Data/KeyValueData.h"

#include <cstdlib>
#include <string_view>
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

/// Whether the document is what `Save` writes: sections and nothing else.
bool HoldsOnlySections(const KeyValueData& store, const tinyxml2::XMLDocument& document,
                       const std::string& text) {
    if (text.find('\0') != std::string::npos) return false;
    for (const tinyxml2::XMLNode* node = document.FirstChild(); node; node = node->NextSibling()) {
        const XMLElement* section = node->ToElement();
        if (!section) return false;
        bool known = false;
        ForEachSection(store, [&](const char* name, const auto&) {
            known = known || std::string_view(section->Name()) == name;
        });
        if (!known) return false;
    }
    return true;
}

}  // namespace

void KeyValueData::Load(const std::string& path) {
    const auto text = engine::files::readSave(path, kMostBytes);
    if (!text) return;
    tinyxml2::XMLDocument document;
    const bool parsed = document.Parse(text->data(), text->size()) == tinyxml2::XML_SUCCESS;
    // An empty store saves an empty file, and nothing else that is not one of its sections.
    if (!text->empty() && (!parsed || !HoldsOnlySections(*this, document, *text))) {
        engine::files::distrust(path, "does not parse");
    }
    if (!parsed) return;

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

#include <cstdint>
#include <cstdlib>
#include <string>

#include "Common/Node/KeyValueGroupParser.h"

/// Any text parses, and any text comes back unchanged from a value it was escaped into.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(data, data + size);
    KeyValueGroupParser::Parse(text);

    std::string escaped;
    for (const char character : text) {
        if (character == '"' || character == '\\') escaped += '\\';
        escaped += character;
    }
    const auto groups = KeyValueGroupParser::Parse("group(key=\"" + escaped + "\");");
    if (groups.size() != 1 || groups[0].m_Values.at("key") != text) std::abort();
    return 0;
}

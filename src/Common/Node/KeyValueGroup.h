#pragma once

#include <string>
#include <unordered_map>

/// Named settings that a layout attaches to a node, written `name(key="value", other="value");`.
struct KeyValueGroup {
    std::string m_Name;
    std::unordered_map<std::string, std::string> m_Values;
};

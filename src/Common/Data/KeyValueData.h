#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

/// A typed key/value store, one map for each type of value, that is kept in an XML file.
class KeyValueData {
public:
    template <typename Value>
    using Map = std::unordered_map<std::string, Value>;

    void SetInt(const std::string& key, int value) { m_Int[key] = value; }
    void SetString(const std::string& key, const std::string& text) { m_String[key] = text; }

    /// An absent key is added with 0.
    int GetInt(const std::string& key) { return m_Int[key]; }

    /// An absent key is added with the empty text.
    const std::string& GetString(const std::string& key) { return m_String[key]; }

    /// Merges the file's entries into the store. A missing or malformed file changes nothing. A
    /// file that holds anything `Save` never writes is kept aside before the next save replaces
    /// it, and its entries are read as far as they go.
    void Load(const std::string& path);

    /// Replaces the file whole or, logging why, not at all.
    void Save(const std::string& path) const;

    void Clear() { *this = KeyValueData(); }

    bool operator==(const KeyValueData&) const = default;

    Map<int> m_Int;
    Map<double> m_Double;
    Map<bool> m_Bool;
    Map<std::string> m_String;
    Map<std::vector<std::string>> m_VectorString;
    Map<std::vector<int>> m_VectorInt;
    Map<std::unordered_set<std::string>> m_UnorderedSetString;
    Map<Map<std::string>> m_UnorderedMapStringString;
    Map<Map<int>> m_UnorderedMapStringInt;
};

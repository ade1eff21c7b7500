#pragma once

#include <array>
#include <cstdint>
#include <string>

/// The key, algorithm and file header that enciphering and deciphering share. The cipher keeps
/// packaged files from a casual look; it is no protection for secrets.
class OrvelaneDataCryptBase {
public:
    // The algorithms' names are GBK bytes. Any other name leaves the payload plain.
    static constexpr char kAlgorithm1[] = "Orvelane\xCB\xE3\xB7\xA8\x31";     // Orvelane算法1
    static constexpr char kSimpleXor[] = "\xBC\xF2\xB5\xA5\xD2\xEC\xBB\xF2";  // 简单异或
    static constexpr char kAccumulatingXor[] = "\xD2\xEC\xBB\xF2\xC0\xDB\xBC\xD3";  // 异或累加

    static constexpr size_t kHeaderSize = 64;

    OrvelaneDataCryptBase();

    void SetKey(const std::string& key) { m_Key = key; }
    void SetAlgorithm(const std::string& name) { m_Algorithm = name; }

    /// Whether `data` starts with the header of an enciphered file.
    static bool IsEncrypted(const std::string& data);

    /// The sum of the key's bytes, each taken as signed.
    static int32_t GetKeyInt(const std::string& key);

protected:
    std::string m_Key;
    std::string m_Algorithm;
    std::array<char, kHeaderSize> m_Header{};
};

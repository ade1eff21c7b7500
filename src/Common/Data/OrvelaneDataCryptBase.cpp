#include "Common/Data/OrvelaneDataCryptBase.h"

#include <algorithm>

namespace {

/// Its closing NUL belongs to it; the rest of the header is padding that nobody reads.
constexpr char kMagic[] = "Orvelane Encryption v2014.11.28";

}  // namespace

OrvelaneDataCryptBase::OrvelaneDataCryptBase() : m_Key(PELMORANK_CIPHER_DEFAULT_KEY) {
    std::ranges::copy(kMagic, m_Header.begin());
}

bool OrvelaneDataCryptBase::IsEncrypted(const std::string& data) {
    return data.size() >= kHeaderSize && data.starts_with(std::string_view(kMagic, sizeof kMagic));
}

int32_t OrvelaneDataCryptBase::GetKeyInt(const std::string& key) {
    uint32_t sum = 0;
    for (const char byte : key) sum += static_cast<int8_t>(byte);
    return static_cast<int32_t>(sum);
}

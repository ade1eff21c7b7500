#include "Common/Data/OrvelaneDataEncryption.h"

#include "Common/Data/OrvelaneDataAlgorithms.h"

void OrvelaneDataEncryption::Encrypt(const std::string& in, std::string& out) const {
    std::string payload = in;
    OrvelaneDataAlgorithms::Apply(m_Algorithm, m_Key, payload);
    out.assign(m_Header.begin(), m_Header.end());
    out += payload;
}

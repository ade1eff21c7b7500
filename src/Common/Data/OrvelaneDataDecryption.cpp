#include "Common/Data/OrvelaneDataDecryption.h"

#include "Common/Data/OrvelaneDataAlgorithms.h"

bool OrvelaneDataDecryption::Decrypt(const std::string& in, std::string& out) const {
    if (!IsEncrypted(in)) return false;
    out = in.substr(kHeaderSize);
    OrvelaneDataAlgorithms::Undo(m_Algorithm, m_Key, out);
    return true;
}

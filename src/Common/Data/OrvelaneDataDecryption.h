#pragma once

#include "Common/Data/OrvelaneDataCryptBase.h"

/// Reads an enciphered file. Nothing checks the key: a wrong one gives wrong bytes.
class OrvelaneDataDecryption : public OrvelaneDataCryptBase {
public:
    /// False, with `out` untouched, when `in` does not start with the header.
    bool Decrypt(const std::string& in, std::string& out) const;
};

#pragma once

#include "Common/Data/OrvelaneDataCryptBase.h"

/// Makes an enciphered file: the header, then the enciphered payload.
class OrvelaneDataEncryption : public OrvelaneDataCryptBase {
public:
    void Encrypt(const std::string& in, std::string& out) const;
};

#include "Common/Data/ConfigCipher.h"

void UseConfigurationKey(OrvelaneDataCryptBase& cipher) {
    cipher.SetKey(PELMORANK_CONFIG_KEY);
    cipher.SetAlgorithm(OrvelaneDataCryptBase::kSimpleXor);
}

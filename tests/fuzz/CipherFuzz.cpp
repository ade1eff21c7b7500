// Any bytes can be offered for deciphering, and any payload comes back under any key.

#include <cstdint>
#include <cstdlib>

#include <fuzzer/FuzzedDataProvider.h>

#include "Common/Data/OrvelaneDataDecryption.h"
#include "Common/Data/OrvelaneDataEncryption.h"

// Offers arbitrary bytes to the decryption, then encrypts the same bytes and requires them back
// unchanged, under a key and an algorithm name that the input picks.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Cipher = OrvelaneDataCryptBase;
    FuzzedDataProvider input(data, size);
    const char* algorithm = input.PickValueInArray<const char*>(
        {Cipher::kAlgorithm1, Cipher::kSimpleXor, Cipher::kAccumulatingXor, "unknown"});
    const std::string key = input.ConsumeRandomLengthString();
    const std::string payload = input.ConsumeRemainingBytesAsString();

    OrvelaneDataEncryption encryption;
    OrvelaneDataDecryption decryption;
    // Both ends need the same key and algorithm, or the round trip could not succeed.
    for (Cipher* cipher : std::initializer_list<Cipher*>{&encryption, &decryption}) {
        cipher->SetKey(key);
        cipher->SetAlgorithm(algorithm);
    }

    std::string file;
    std::string plain;
    // For raw bytes, success has to agree with IsEncrypted, whichever way that answers.
    if (decryption.Decrypt(payload, plain) != Cipher::IsEncrypted(payload)) std::abort();
    encryption.Encrypt(payload, file);
    if (!decryption.Decrypt(file, plain) || plain != payload) std::abort();
    return 0;
}

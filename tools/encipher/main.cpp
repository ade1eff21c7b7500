// Enciphers a configuration table for the package, with the code that the game deciphers it by.

#include <cstdio>
#include <cstdlib>

#include "Common/Data/ConfigCipher.h"
#include "Common/Data/OrvelaneDataEncryption.h"
#include "engine/base/Files.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: encipher SOURCE TARGET\n", stderr);
        return EXIT_FAILURE;
    }
    const auto plain = engine::files::read(argv[1]);
    if (!plain) {
        std::perror(argv[1]);
        return EXIT_FAILURE;
    }

    OrvelaneDataEncryption cipher;
    UseConfigurationKey(cipher);
    std::string enciphered;
    cipher.Encrypt(*plain, enciphered);
    return engine::files::replace(argv[2], enciphered) ? EXIT_SUCCESS : EXIT_FAILURE;
}

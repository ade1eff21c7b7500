// Any file loads, and nothing in it can make the next save unreadable.

#include <cstdint>
#include <cstdlib>

#include "Common/Data/KeyValueData.h"
#include "Common/FileAccess.h"
#include "harness/TempDir.h"

// Loads arbitrary bytes as a store, adds one value, and requires that value back after a save and
// a fresh load.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const TempDir folder;
    const std::string path = folder.path() + "store";
    FileAccess::WriteToFile(path, reinterpret_cast<const char*>(data), static_cast<int>(size));

    KeyValueData store;
    store.Load(path);
    // One more than the size, so the witness is above zero even for empty input.
    const int witness = static_cast<int>(size) + 1;
    store.SetInt("witness", witness);
    store.Save(path);

    KeyValueData again;
    again.Load(path);
    if (again.GetInt("witness") != witness) std::abort();
    return 0;
}

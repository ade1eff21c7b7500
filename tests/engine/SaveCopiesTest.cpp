/*
 * Checks what happens to a damaged save when a new one replaces it: its bytes are kept under a
 * numbered name, unless a copy with the same bytes exists. Each case writes damage, marks the file
 * as distrusted and saves anew, then looks at the copies left in the folder.
 */
#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "SystemFaults.h"
#include "engine/base/Files.h"
#include "support/LogCapture.h"
#include "support/TempDataDir.h"

namespace files = engine::files;
namespace fs = std::filesystem;

namespace {

/// Damages the save with these bytes, as a kill in the middle of a write would, and saves anew.
bool damageAndSave(const TempDataDir& folder, const std::string& damage) {
    folder.write("save", damage);
    files::distrust(folder.path() + "save", "does not parse");
    return files::replace(folder.path() + "save", "whole");
}

}  // namespace

TEST(SaveCopies, AFileDamagedTheSameWayAgainIsKeptOnce) {
    for (const bool linksAndSparingRenames : {true, false}) {
        SCOPED_TRACE(linksAndSparingRenames ? "with links" : "with copies");
        const TempDataDir folder;
        const SystemFaults faults({.noLinksNorSparingRenames = !linksAndSparingRenames});
        // The length is given because the text holds a zero byte, at which a plain C string would
        // end; the four bytes are w, h, o and that zero.
        const std::string cut("who\0le", 4);

        EXPECT_TRUE(damageAndSave(folder, cut));
        const LogCapture log;
        EXPECT_TRUE(damageAndSave(folder, cut));
        // These two bytes are the beginning of the copy already kept. They must still count as
        // different and get a copy of their own.
        EXPECT_TRUE(damageAndSave(folder, "wh"));
        EXPECT_TRUE(damageAndSave(folder, cut));

        EXPECT_EQ(folder.read("save"), "whole");
        EXPECT_EQ(folder.read("save.damaged"), cut);
        EXPECT_EQ(folder.read("save.damaged.2"), "wh");
        EXPECT_EQ(namesIn(folder.path()),
                  (std::set<std::string>{"save", "save.damaged", "save.damaged.2"}));
        const std::string path = folder.path() + "save";
        EXPECT_TRUE(log.contains(path + " does not parse; the same bytes are already kept as " +
                                 path + ".damaged\n"))
            << log.text();
    }
}

TEST(SaveCopies, ASaveWhoseBytesAreKeptIsNeverRefusedForWantOfRoom) {
    const TempDataDir folder;
    folder.write("save.unreadable", "kept first");
    // Together with the plain save.damaged this takes 1000 names, up to number 1000.
    for (int number = 2; number <= 1000; ++number) {
        folder.write("save.damaged." + std::to_string(number), "other " + std::to_string(number));
    }
    folder.write("save.damaged", "other");
    folder.write("save.damaged.77x", "kept first");
    folder.write("saved.damaged", "kept first");

    // These bytes are already in copy 512, so no new name is needed and the save goes through.
    EXPECT_TRUE(damageAndSave(folder, "other 512"));
    EXPECT_TRUE(damageAndSave(folder, "kept first"));
    EXPECT_EQ(folder.read("save"), "whole");
    // Bytes kept under no name of its copies make no room.
    EXPECT_FALSE(damageAndSave(folder, "kept first "));
    EXPECT_EQ(folder.read("save"), "kept first ");
}

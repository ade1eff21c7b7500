/*
 * Checks that the process keeps a list of the files it read or looked for, each once and in the
 * order of first use. The list outlives a single test, so the first test compares it with a copy
 * taken beforehand, and the second asks for single paths after the mixer has tried to open them.
 */
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Files.h"
#include "engine/base/ReadRecord.h"
#include "engine/platform/SoundDevice.h"
#include "support/LogCapture.h"
#include "support/TempDataDir.h"

namespace files = engine::files;
namespace readRecord = engine::readRecord;

namespace {

/// What the record gained since `before`, in its order.
std::vector<std::string> openedSince(const std::vector<std::string>& before) {
    std::vector<std::string> now = readRecord::opened();
    // Relies on the record growing only at its end: the first entries, as many as before held, are
    // the old ones and are cut off.
    now.erase(now.begin(), now.begin() + static_cast<long>(before.size()));
    return now;
}

}  // namespace

TEST(ReadRecord, NotesEachFileReadOrLookedForOnceAndInOrder) {
    const TempDataDir folder;
    folder.write("one", "1");
    folder.write("two", "2");
    const std::vector<std::string> before = readRecord::opened();

    EXPECT_TRUE(files::read(folder.path() + "two"));
    EXPECT_FALSE(files::read(folder.path() + "gone"));
    // Another way to the same file is the same file.
    EXPECT_TRUE(files::read(folder.path() + ".//two"));
    EXPECT_TRUE(files::read(folder.path() + "one"));
    // Asking for a file that is already noted adds no second entry.
    EXPECT_TRUE(files::exists(folder.path() + "one"));

    const std::vector<std::string> expected = {folder.path() + "two", folder.path() + "gone",
                                               folder.path() + "one"};
    EXPECT_EQ(openedSince(before), expected);
    EXPECT_TRUE(readRecord::wasOpened(folder.path() + "gone"));
    EXPECT_FALSE(readRecord::wasOpened(folder.path() + "never"));
}

// The mixer opens sounds itself, so that they are noted too, and a missing one as well.
TEST(ReadRecord, NotesTheSoundsThatTheMixerOpens) {
    const TempDataDir folder;
    // SDL reads both variables when the device is opened, so they must be set first. The disk
    // driver writes the sound to a file and needs no sound hardware.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (folder.path() + "output.raw").c_str(), 1);
    folder.write("effect.wav", "not a sound");
    folder.write("track.ogg", "not a sound");
    {
        const LogCapture log;
        // Declared after the log capture, so the device closes first and what it logs while
        // closing is still caught.
        const engine::SoundDevice device;
        engine::audio::preload(folder.path() + "effect.wav");
        engine::audio::playEffect(folder.path() + "effect.wav");
        engine::audio::playMusic(folder.path() + "track.ogg", true);
        engine::audio::playEffect(folder.path() + "missing.wav");
    }
    for (const char* name : {"effect.wav", "track.ogg", "missing.wav"}) {
        EXPECT_TRUE(readRecord::wasOpened(folder.path() + name)) << name;
    }
}

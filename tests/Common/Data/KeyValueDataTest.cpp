/*
 * Checks a store of typed maps against its XML file: what Save writes, how Load merges a file into
 * the values present, and what becomes of damaged files and interrupted saves. Load is lenient
 * with a file that parses, but one in a form that Save does not produce is copied to a name ending
 * in .damaged before the next Save replaces it. Tests of this therefore load and save the same
 * path and then look for the copy. The fixture's store keeps its values through a test and its
 * helpers share one file, so the order of their calls matters.
 */
#include <algorithm>
#include <climits>
#include <csignal>
#include <filesystem>
#include <random>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Common/Data/KeyValueData.h"
#include "Common/Data/UserDataKv.h"
#include "support/FullDisk.h"
#include "support/LogCapture.h"
#include "support/TempDataDir.h"

namespace {

class Store : public testing::Test {
protected:
    // Goes through the same file as load(), so it overwrites whatever a test put there.
    std::string bytesOf(const KeyValueData& data) const {
        data.Save(path);
        return folder.read("store");
    }

    void load(const std::string& text) {
        folder.write("store", text);
        store.Load(path);
    }

    // Comes before path, which is built from it: members are initialised in the order of their
    // declaration.
    const TempDataDir folder;
    const std::string path = folder.path() + "store";
    KeyValueData store;
};

/// The lines of a file in sorted order, blank ones left out: what is the same for two saves of one
/// store, whose entries come in the order of its maps.
std::vector<std::string> sortedLines(const std::string& file) {
    std::vector<std::string> lines;
    std::istringstream stream(file);
    for (std::string line; std::getline(stream, line);) {
        if (!line.empty()) lines.push_back(line);
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

/// The store as the game leaves it once the player has had some of its gifts.
KeyValueData gameStore() {
    KeyValueData store;
    store.SetInt("EnterWorldMapCount", 3);
    store.SetString("GiftVipConsumed", "true");
    store.SetString("GuideWorldMapWheel", "true");
    // Reading an absent key adds it with an empty string, so the file gets an entry for it too.
    store.GetString("GiftNoviceConsumed");
    return store;
}

/// A store with a value in every map, in every form that needs escaping or has a limit.
KeyValueData everyType() {
    KeyValueData store;
    store.SetInt("i", -7);
    store.SetInt("", INT_MIN);
    store.SetString("<s>", "\"a\" & b\n '");
    store.m_Double["d"] = 2.5;
    // Six decimals turn this into -0.333333, so the store read back from the file does not equal
    // this one. The next value, in the same fixed form, takes 301 digits before the point.
    store.m_Double["third"] = -1.0 / 3;
    store.m_Double["large"] = 1e300;
    store.m_Bool["b"] = true;
    store.m_Bool["f"] = false;
    store.m_VectorString["vs"] = {"z", "a", "z", ""};
    store.m_VectorInt["vi"] = {};
    store.m_VectorInt["vj"] = {1, 1, INT_MAX};
    store.m_UnorderedSetString["set"] = {"m", ""};
    store.m_UnorderedMapStringString["ms"] = {{"k", "v"}, {"", ""}};
    store.m_UnorderedMapStringInt["mi"] = {{"k", 3}, {"j", -3}};
    return store;
}

/// Large enough that its file takes several writes.
KeyValueData largeStore(char filler) {
    KeyValueData store;
    store.SetString("text", std::string(50'000, filler));
    return store;
}

}  // namespace

TEST_F(Store, WritesEveryTypeInItsFormAndReadsItBack) {
    // Each map gets a single entry, because entries are written in the order of the maps and a
    // longer file would have no fixed text.
    store.SetInt("i", -7);
    store.SetString("<s>", "\"a\" & b\n ");
    store.m_Double["d"] = 2.5;
    store.m_Bool["b"] = true;
    store.m_VectorString["vs"] = {"z", "a"};
    store.m_VectorInt["vi"] = {};
    store.m_UnorderedSetString["set"] = {"m"};
    store.m_UnorderedMapStringString["ms"] = {{"k", "v"}};
    store.m_UnorderedMapStringInt["mi"] = {{"k", 3}};

    // Some versions of the XML library leave a blank line between top-level elements.
    std::string file = bytesOf(store);
    while (file.find("\n\n") != std::string::npos) file.erase(file.find("\n\n"), 1);
    EXPECT_EQ(file, R"(<int>
    <int key="i" val="-7"/>
</int>
<double>
    <double key="d" val="2.500000"/>
</double>
<string>
    <string key="&lt;s&gt;" val="&quot;a&quot; &amp; b
 "/>
</string>
<bool>
    <bool key="b" val="1"/>
</bool>
<vector_string>
    <vector_string key="vs">
        <item val="z"/>
        <item val="a"/>
    </vector_string>
</vector_string>
<vector_int>
    <vector_int key="vi"/>
</vector_int>
<unordered_set_string>
    <unordered_set_string key="set">
        <item val="m"/>
    </unordered_set_string>
</unordered_set_string>
<unordered_map_string_string>
    <unordered_map_string_string key="ms">
        <item key="k" val="v"/>
    </unordered_map_string_string>
</unordered_map_string_string>
<unordered_map_string_int>
    <unordered_map_string_int key="mi">
        <item key="k" val="3"/>
    </unordered_map_string_int>
</unordered_map_string_int>
)");
    // Loading adds to what a store holds, so only an empty one shows that the file has everything.
    KeyValueData loaded;
    loaded.Load(path);
    EXPECT_EQ(loaded, store);

    store.Clear();
    EXPECT_EQ(bytesOf(store), "");
}

TEST_F(Store, LoadingMergesLenientlyAndSkipsIncompleteEntries) {
    // The values already here tell merging from replacing. "kept" is not in the file and stays;
    // "no value" comes without a val, so its 2 stays. Of the two entries for "twice" the last
    // wins, and " 12abc" reads as 12, while "x" reads as 0. The second int section is passed over.
    // A bool is read as a number, so 2 is true and the word true is false. The list is replaced,
    // not extended, and its item without a val is dropped.
    store.m_Int = {{"kept", 1}, {"no value", 2}};
    store.m_VectorInt["list"] = {1, 2, 3};
    load(R"(<int><any key="twice" val="1"/><int key="twice" val=" 12abc"/><int key="word" val="x"/>
                 <int key="no value"/><int val="9"/></int>
            <int><int key="second section" val="1"/></int>
            <bool><bool key="two" val="2"/><bool key="word" val="true"/></bool>
            <vector_int><list key="list"><item val="4"/><item/></list></vector_int>)");

    KeyValueData expected;
    expected.m_Int = {{"kept", 1}, {"no value", 2}, {"twice", 12}, {"word", 0}};
    expected.m_Bool = {{"two", true}, {"word", false}};
    expected.m_VectorInt["list"] = {4};
    EXPECT_EQ(store, expected);
}

TEST_F(Store, ANumberTooLargeStopsAtTheLimit) {
    // Cut to 32 bits, the two ints would be 0 and 1 instead of the limits, and the bool, whose low
    // 32 bits are zero, would be false.
    load(R"(<int><int key="high" val="4294967296"/><int key="low" val="-4294967295"/></int>
            <bool><bool key="set" val="4294967296"/></bool>)");

    EXPECT_EQ(store.GetInt("high"), INT_MAX);
    EXPECT_EQ(store.GetInt("low"), INT_MIN);
    EXPECT_TRUE(store.m_Bool["set"]);
}

TEST_F(Store, ABrokenFileChangesNothing) {
    store.SetInt("a", 1);
    const KeyValueData before = store;
    std::string deeplyNested;
    for (int depth = 0; depth < 100'000; ++depth) deeplyNested += "<int>";

    // Nothing has been saved yet, so this is the case of a missing file.
    store.Load(path);
    // The third text has a whole int section with a new value for "a" before it breaks off, so no
    // value may be taken until the entire file has parsed. The nested one would exhaust the stack
    // of a parser that recursed without a limit.
    for (const char* text : {"", "\xFF garbage", R"(<int><int key="a" val="2"/></int><bool><bo)",
                             deeplyNested.c_str()}) {
        load(text);
    }
    EXPECT_EQ(store, before);
}

TEST_F(Store, AFileThatSaveNeverWritesIsKeptAsideBeforeTheNextSave) {
    store.SetInt("a", 1);
    const std::string entry = R"(<int key="a" val="2"/>)";
    const std::string ints = "<int>" + entry + "</int>";
    const std::string unparsed = " does not parse";
    const std::string unwritten = " holds what the store never writes";
    // Each text departs from what Save writes, often in one detail: val before key, int after
    // string, or 2.5 where Save gives 2.500000. Many of them still load, yet a copy is due,
    // because the next save would lose the difference. The reasons are references to the strings
    // above, which outlive the table.
    const struct {
        std::string text;
        const std::string& reason;
    } cases[] = {
        {"\xFF garbage", unparsed},
        {ints + "<bool><bo", unparsed},
        {std::string(100, '\0'), unparsed},
        {"\n", unparsed},
        {ints + "x", unparsed},
        // Around the sections.
        {"<html/>", unwritten},
        {"<?xml version=\"1.0\"?>" + ints, unwritten},
        {ints + "<!-- note -->", unwritten},
        {ints + std::string(1, '\0') + "<string/>", unwritten},
        {ints + "<int><int key=\"b\" val=\"3\"/></int>", unwritten},
        {R"(<string><string key="s" val=""/></string>)" + ints, unwritten},
        {"<int/>", unwritten},
        {"<int key=\"x\">" + entry + "</int>", unwritten},
        // Entries.
        {R"(<int><any key="a" val="2"/></int>)", unwritten},
        {R"(<int><int key="a"/></int>)", unwritten},
        {R"(<int><int val="2"/></int>)", unwritten},
        {R"(<int><int val="2" key="a"/></int>)", unwritten},
        {R"(<int><int key="a" val="2" more=""/></int>)", unwritten},
        {R"(<int><int key="a" val="2">x</int></int>)", unwritten},
        {R"(<int><int key="a" val="2"><int key="b" val="3"/></int></int>)", unwritten},
        {R"(<int><int key="a" val="2"/><int key="a" val="3"/></int>)", unwritten},
        {"<string><string key=\"a&b\" val=\"\"/></string>", unwritten},
        {"<string><string key=\"a\" val=\"line\rend\"/></string>", unwritten},
        {"<string><string key=\"a\" val=\"&#65;\"/></string>", unwritten},
        {R"(<int><int key = "a" val="2"/></int>)", unwritten},
        // Numbers as they are never written.
        {R"(<int><int key="a" val=" 2"/></int>)", unwritten},
        {R"(<int><int key="a" val="02"/></int>)", unwritten},
        {R"(<int><int key="a" val="2abc"/></int>)", unwritten},
        {R"(<int><int key="a" val="-0"/></int>)", unwritten},
        {R"(<int><int key="a" val="4294967296"/></int>)", unwritten},
        {R"(<int><int key="a" val=""/></int>)", unwritten},
        {R"(<double><double key="d" val="2.5"/></double>)", unwritten},
        {R"(<bool><bool key="b" val="true"/></bool>)", unwritten},
        {R"(<bool><bool key="b" val="2"/></bool>)", unwritten},
        // Items.
        {R"(<vector_int><vector_int key="v"><int val="1"/></vector_int></vector_int>)", unwritten},
        {R"(<vector_int><vector_int key="v" val="1"/></vector_int>)", unwritten},
        {R"(<vector_int><vector_int key="v"><item val="1.0"/></vector_int></vector_int>)",
         unwritten},
        {R"(<vector_string><vector_string key="v"><item/></vector_string></vector_string>)",
         unwritten},
        {R"(<vector_string><vector_string key="v"><item key="k" val=""/></vector_string>)"
         "</vector_string>",
         unwritten},
        {R"(<vector_string><vector_string key="v">x</vector_string></vector_string>)", unwritten},
        {R"(<unordered_set_string><unordered_set_string key="s"><item val="m"/><item val="m"/>)"
         "</unordered_set_string></unordered_set_string>",
         unwritten},
        {R"(<unordered_map_string_int><unordered_map_string_int key="m"><item val="1"/>)"
         "</unordered_map_string_int></unordered_map_string_int>",
         unwritten},
        {R"(<unordered_map_string_int><unordered_map_string_int key="m"><item key="k" val="1"/>)"
         R"(<item key="k" val="2"/></unordered_map_string_int></unordered_map_string_int>)",
         unwritten},
    };
    for (const auto& [text, reason] : cases) {
        SCOPED_TRACE(text);
        const TempDataDir other;
        // A folder for each case keeps an earlier .damaged file from passing for this one's.
        const std::string file = other.path() + "store";
        other.write("store", text);
        const LogCapture log;

        store.Load(file);
        store.Save(file);
        EXPECT_EQ(other.read("store.damaged"), text);
        EXPECT_NE(other.read("store"), text);
        EXPECT_TRUE(log.contains(file + reason + "; it is kept as " + file + ".damaged"))
            << log.text();
    }
}

// A file that reads as other values than it holds, or loses some at the next save, leaves a copy.
// What no check of the form can tell is a value changed into another that the store may hold.
TEST_F(Store, EveryCutOrFlippedBitOfAGameStoreIsReadWholeOrKeptAside) {
    const KeyValueData saved = gameStore();
    const std::string bytes = bytesOf(saved);
    ASSERT_GT(bytes.size(), 200u);
    std::vector<std::string> changes;
    // Cut 0 is the empty file, which is also what an empty store saves; it has no lines to lose
    // and needs no copy.
    for (size_t cut = 0; cut < bytes.size(); ++cut) changes.push_back(bytes.substr(0, cut));
    for (size_t at = 0; at < bytes.size(); ++at) {
        for (int bit = 0; bit < 8; ++bit) {
            changes.push_back(bytes);
            // Flips one bit. The lowest bit of the 3 in val="3" makes it a 2, which is still in
            // perfect form. No copy is made then, and the last check accepts the file because its
            // lines come back unchanged.
            changes.back()[at] = static_cast<char>(bytes[at] ^ (1 << bit));
        }
    }

    int kept = 0;
    int same = 0;
    for (const std::string& changed : changes) {
        const TempDataDir other;
        const std::string file = other.path() + "store";
        other.write("store", changed);
        // Starts empty, as values left by an earlier change would be merged in and hide a loss.
        KeyValueData read;
        read.Load(file);
        read.Save(file);
        if (std::filesystem::exists(file + ".damaged")) {
            ++kept;
            EXPECT_EQ(other.read("store.damaged"), changed);
            continue;
        }
        same += read == saved;
        // Read whole: saved again, it holds every line that the changed file held.
        EXPECT_TRUE(read == saved || sortedLines(other.read("store")) == sortedLines(changed))
            << "read without a copy as " << other.read("store") << "from " << changed;
    }
    // Most cuts and flips break the form; few leave the values as they were.
    EXPECT_GT(kept, static_cast<int>(changes.size()) / 2);
    // Without this the test would pass even if every change, however harmless, led to a copy.
    EXPECT_GT(same, 0);
}

TEST_F(Store, AFileLargerThanAnyStoreIsKeptAsideUnread) {
    KeyValueData saved;
    saved.SetString("GuideWorldMapWheel", "true");
    // The entry at the front is sound, so finding no string after Load shows that the size stopped
    // the reading.
    const std::string larger = bytesOf(saved) + std::string(20 << 20, '\n');
    folder.write("store", larger);
    const LogCapture log;

    store.Load(path);
    EXPECT_TRUE(store.m_String.empty());
    store.Save(path);
    EXPECT_EQ(folder.read("store.damaged"), larger);
    EXPECT_TRUE(log.contains(path + " is larger than ")) << log.text();
}

TEST_F(Store, WhatItSavesIsNeverTakenForDamage) {
    // An empty store saves an empty file.
    for (const KeyValueData& saved : {KeyValueData(), everyType(), gameStore(), largeStore('a')}) {
        saved.Save(path);
        const LogCapture log;
        store.Load(path);
        store.Save(path);
        EXPECT_FALSE(std::filesystem::exists(path + ".damaged")) << log.text();
    }
}

TEST_F(Store, ThePlayersDataLivesInItsFileAndReadingAKeyAddsIt) {
    folder.write("user_data_kv.txt", R"(<int><int key="EnterWorldMapCount" val="4"/></int>)");
    UserDataKv& user = *Singleton<UserDataKv>::GetInstance();
    user.Load();

    EXPECT_EQ(user.GetInt("EnterWorldMapCount"), 4);
    EXPECT_EQ(user.GetString("absent"), "");
    user.Save();
    EXPECT_NE(folder.read("user_data_kv.txt").find(R"(<string key="absent" val=""/>)"),
              std::string::npos);
}

TEST_F(Store, AWriteThatFailsHalfwayIsLoggedAndLeavesTheOldFile) {
    const std::string old = bytesOf(largeStore('a'));
    const LogCapture log;
    {
        // The new file needs over 50,000 bytes, so its writing fails partway. The block ends the
        // shortage before the file is read.
        const FullDisk disk(10'000);
        largeStore('b').Save(path);
    }
    EXPECT_TRUE(folder.read("store") == old);
    EXPECT_TRUE(log.contains(path));
}

TEST_F(Store, AProcessKilledWhileSavingLeavesTheOldOrTheNewFile) {
    const KeyValueData stores[] = {largeStore('a'), largeStore('b')};
    // bytesOf saves to path, so after this line the file on disk is that of stores[1], and current
    // has to start at 1.
    const std::string files[] = {bytesOf(stores[0]), bytesOf(stores[1])};
    std::mt19937 random(1);
    int current = 1;
    int changes = 0;

    // On a slow disk the kills come later and later, until some saves get through.
    for (int kills = 0; kills < 300 || changes < 10; ++kills) {
        const pid_t saver = fork();
        if (saver == 0) {
            // Saves the two stores in turn until it is killed. The first turn takes the store that
            // is not on disk, so one finished save is enough to change the file.
            for (int turn = current + 1;; ++turn) stores[turn % 2].Save(path);
        }
        // A failed fork gives -1, which must never be signalled: that would reach every process.
        ASSERT_GT(saver, 0) << "cannot start a saver";
        // The pause is random, up to a bound that grows by 20 microseconds a kill: from 2 ms at
        // first to 4 ms after 100.
        usleep(random() % (2000 + 20 * kills));
        kill(saver, SIGKILL);
        // The saver has to be gone before the file is read, or it might still be writing.
        waitpid(saver, nullptr, 0);

        const std::string found = folder.read("store");
        if (found == files[current]) continue;
        // A file that is not the current one has to be the other one whole; any other content is a
        // torn save.
        current = 1 - current;
        ++changes;
        ASSERT_TRUE(found == files[current]) << found.size() << " bytes after kill " << kills;
    }
}

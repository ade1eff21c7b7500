#include <climits>
#include <csignal>
#include <filesystem>
#include <random>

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
    std::string bytesOf(const KeyValueData& data) const {
        data.Save(path);
        return folder.read("store");
    }

    void load(const std::string& text) {
        folder.write("store", text);
        store.Load(path);
    }

    const TempDataDir folder;
    const std::string path = folder.path() + "store";
    KeyValueData store;
};

/// Large enough that its file takes several writes.
KeyValueData largeStore(char filler) {
    KeyValueData store;
    store.SetString("text", std::string(50'000, filler));
    return store;
}

}  // namespace

TEST_F(Store, WritesEveryTypeInItsFormAndReadsItBack) {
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
    KeyValueData loaded;
    loaded.Load(path);
    EXPECT_EQ(loaded, store);

    store.Clear();
    EXPECT_EQ(bytesOf(store), "");
}

TEST_F(Store, LoadingMergesLenientlyAndSkipsIncompleteEntries) {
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

    store.Load(path);
    for (const char* text : {"", "\xFF garbage", R"(<int><int key="a" val="2"/></int><bool><bo)",
                             deeplyNested.c_str()}) {
        load(text);
    }
    EXPECT_EQ(store, before);
}

TEST_F(Store, ABrokenFileIsKeptAsideBeforeTheNextSave) {
    store.SetInt("a", 1);
    const std::string cases[] = {"\xFF garbage", R"(<int><int key="a" val="2"/></int><bool><bo)",
                                 std::string(100, '\0'), R"(<int><int key="a" val="2"/></int>x)",
                                 "<html/>"};
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        const TempDataDir other;
        const std::string file = other.path() + "store";
        other.write("store", text);
        const LogCapture log;

        store.Load(file);
        store.Save(file);
        EXPECT_EQ(other.read("store.damaged"), text);
        EXPECT_NE(other.read("store"), text);
        EXPECT_TRUE(log.contains(file + " does not parse; it is kept as " + file + ".damaged"));
    }
}

TEST_F(Store, AFileLargerThanAnyStoreIsKeptAsideUnread) {
    KeyValueData saved;
    saved.SetString("GuideWorldMapWheel", "true");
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
    for (const KeyValueData& saved : {KeyValueData(), largeStore('a')}) {
        saved.Save(path);
        store.Load(path);
        store.Save(path);
        EXPECT_FALSE(std::filesystem::exists(path + ".damaged"));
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
        const FullDisk disk(10'000);
        largeStore('b').Save(path);
    }
    EXPECT_TRUE(folder.read("store") == old);
    EXPECT_TRUE(log.contains(path));
}

TEST_F(Store, AProcessKilledWhileSavingLeavesTheOldOrTheNewFile) {
    const KeyValueData stores[] = {largeStore('a'), largeStore('b')};
    const std::string files[] = {bytesOf(stores[0]), bytesOf(stores[1])};
    std::mt19937 random(1);
    int current = 1;
    int changes = 0;

    // On a slow disk the kills come later and later, until some saves get through.
    for (int kills = 0; kills < 300 || changes < 10; ++kills) {
        const pid_t saver = fork();
        if (saver == 0) {
            for (int turn = current + 1;; ++turn) stores[turn % 2].Save(path);
        }
        // A failed fork gives -1, which must never be signalled: that would reach every process.
        ASSERT_GT(saver, 0) << "cannot start a saver";
        usleep(random() % (2000 + 20 * kills));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);

        const std::string found = folder.read("store");
        if (found == files[current]) continue;
        current = 1 - current;
        ++changes;
        ASSERT_TRUE(found == files[current]) << found.size() << " bytes after kill " << kills;
    }
}

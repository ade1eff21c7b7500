/*
 * Checks the platform bridge as it behaves without a phone behind it, and its parsing of the JSON
 * that a platform would deliver. Rank lists are parsed straight from a text, while the own user is
 * asked of the current platform, which `ScriptedPlat` replaces for one test. Malformed input has
 * to leave out entries or change nothing, without failing.
 */
#include <utility>

#include <gtest/gtest.h>

#include "services/bridge/AndroidPlat.h"

namespace {

/// A platform that tells the own user as it is told to, for as long as it lives.
struct ScriptedPlat : BrixTolva {
    // Takes the place of the shared instance and keeps the former one, which the destructor puts
    // back. Several of these must therefore end in the reverse order of their making.
    ScriptedPlat() : previous(std::exchange(sInsTance, this)) {}
    ~ScriptedPlat() override { sInsTance = previous; }
    std::string invokeBrix(int op, std::string) override { return op == 773 ? user : ""; }

    BrixTolva* previous;
    std::string user;
};

// Writes each user as id/name/score with a closing blank, so that one comparison covers content,
// order and number.
std::string ranks(const std::string& json) {
    std::string text;
    for (const FaceBookUser& user : BrixTolva::of_parse_ranks(json)) {
        text += user.id + "/" + user.name + "/" + std::to_string(user.score) + " ";
    }
    return text;
}

}  // namespace

TEST(Bridge, IsInertOnTheDesktop) {
    EXPECT_EQ(BrixTolva::getInstance(), BrixTolva::getInstance());
    EXPECT_EQ(BrixTolva::getInstance()->invokeBrix(PlatOp::plat_is_logged_in, ""), "");
    EXPECT_EQ(AndroidPlat().invokeBrix(PlatOp::plat_is_logged_in, ""), "");
    EXPECT_EQ(BrixTolva::getOnInvokeGame()(1, "question"), "");
}

TEST(Bridge, RanksAreSortedAndMalformedEntriesSkipped) {
    // An entry counts only with a whole number as score and texts for both id and name. The three
    // that qualify come out from the highest score down: 10, 7, 3.
    EXPECT_EQ(ranks(R"([
        {"score": 3, "user": {"id": "a", "name": "Ann"}, "other": []},
        {"score": "9", "user": {"id": "x", "name": "score is a text"}},
        {"score": 9.5, "user": {"id": "x", "name": "score has a fraction"}},
        {"score": 10, "user": {"id": "b", "name": "Bo"}},
        {"score": 9, "user": {"id": "no name"}},
        {"score": 9, "user": {"id": 1, "name": "id is a number"}},
        {"score": 9, "user": "no object"}, {"score": 9}, 9, null,
        {"score": 7, "user": {"id": "c", "name": "Cy"}}])"),
              "b/Bo/10 c/Cy/7 a/Ann/3 ");
}

TEST(Bridge, AnythingButAnArrayGivesNoRanks) {
    // The last text lacks its closing bracket. Its one entry is complete, yet nothing is taken
    // from it.
    for (const char* text : {"", "[]", "{}", "7", "not JSON",
                             R"([{"score": 3, "user": {"id": "a", "name": "cut off"}})"}) {
        EXPECT_EQ(ranks(text), "") << text;
    }
}

TEST(Bridge, DeepNestingOverflowsNoStack) {
    // The nested arrays are one malformed entry, a million levels deep. The valid entry behind
    // them must still be read.
    const std::string nested = std::string(1'000'000, '[') + std::string(1'000'000, ']');
    EXPECT_EQ(ranks("[" + nested + R"(, {"score": 1, "user": {"id": "a", "name": "Ann"}}])"),
              "a/Ann/1 ");
}

TEST(Bridge, TheOwnUserIsTakenWholeOrNotAtAll) {
    ScriptedPlat plat;
    std::string id = "old id";
    std::string name = "old name";
    // The third answer lacks the name and the fourth has a number as uid. Either one leaves both
    // strings as they were, including the one whose value was usable.
    for (const char* answer : {"", "[]", R"({"uid": "7"})", R"({"uid": 7, "name": "Ann"})"}) {
        plat.user = answer;
        BrixTolva::of_parse_id_name(id, name);
        EXPECT_EQ(id + name, "old idold name") << answer;
    }

    plat.user = R"({"uid": "7", "name": "Ann"})";
    BrixTolva::of_parse_id_name(id, name);
    EXPECT_EQ(id, "7");
    EXPECT_EQ(name, "Ann");
}

/*
 * Checks how defects in tagged text are reported: `read` looks for records without an end,
 * `require_key` for a record that is lacking. Both report through the log, whose whole text is
 * compared, so an extra line fails too.
 */
#include <gtest/gtest.h>

#include "services/AssetText.h"
#include "support/LogCapture.h"
#include "support/TempPackage.h"

TEST(AssetText, ACutOffOrMissingTextIsLoggedWithItsNameAndWhatIsWrong) {
    // In the row with [s] the inner records are complete, and the error names the outer one that
    // stays open.
    const std::pair<const char*, const char*> cases[] = {
        {"[a]1[a]", ""},
        {"", ""},
        {"Notes [in brackets] [in brackets]\n[s][a]1[a]\n[s]", ""},
        {"[a]1[a]\n[b]2", "text: cut off: the record [b] has no end"},
        {"[s][a]1[a]\n[b]2[b]", "text: cut off: the record [s] has no end"},
        {"[a]1[a]\n[b", "text: cut off in the name of a record"},
    };
    const TempPackage package;
    for (const auto& [text, error] : cases) {
        package.write("text", text);
        const LogCapture log;
        // A damaged text is still returned unchanged; the error is only logged.
        EXPECT_EQ(asset_text::read("text"), text);
        EXPECT_EQ(log.text(), *error ? "asset error: " + std::string(error) + "\n" : "") << text;
    }

    const LogCapture log;
    EXPECT_EQ(asset_text::read("gone"), "");
    EXPECT_EQ(log.text(), "asset error: gone: missing or unreadable\n");
}

TEST(AssetText, ALackingRecordIsLoggedUnlessTheTextIsAlreadyEmpty) {
    const LogCapture log;
    EXPECT_TRUE(asset_text::require_key("text", "[screen]1[screen]", "screen"));
    // An empty text fails without a message, so a file that `read` has already reported is not
    // reported a second time.
    EXPECT_FALSE(asset_text::require_key("text", "", "screen"));
    EXPECT_EQ(log.text(), "");
    // The name has to match as a whole: [screens] does not count as [screen].
    EXPECT_FALSE(asset_text::require_key("text", "[screens]1[screens]", "screen"));
    EXPECT_EQ(log.text(), "asset error: text: it has no record [screen]\n");
}

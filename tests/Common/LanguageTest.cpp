/*
 * Writes tables of translations to a workbook in the data folder, loads them and checks both the
 * lookup of a key and the widgets that show it. Multilanguage holds the texts and the current
 * language. LanguageSwitcher collects widgets whose custom property carries marks such as LangKey
 * and sets their text and font when refreshed, so a new language shows only after SetLanguage and
 * a refresh.
 */
#include <gtest/gtest.h>

#include "Common/Data/RawGrid.h"
#include "Common/LanguageSwitcher.h"
#include "Common/Multilanguage.h"
#include "engine/base/Files.h"
#include "engine/ui/Button.h"
#include "harness/Session.h"

namespace {

using Names = std::vector<std::string>;

const std::string kTitleFont = "fonts/font_title.ttf";
// The row that starts with Key names the languages. The column with no name is no language, yet it
// keeps its place, so fr is still read from the fifth cell, "Jouer".
const RawGrid kTexts = {
    {"FieldOrientation=Landscape"},
    {},
    {"Key", "Note", "en", "", "fr"},
    {"play", "the big button", "Play", "", "Jouer"},
};

class Languages : public testing::Test {
protected:
    void load(const RawGrid& rows, const std::string& sheet = "Language") {
        std::string xml = "<Workbook><Worksheet ss:Name='" + sheet + "'><Table>";
        for (const RawRow& row : rows) {
            xml += "<Row>";
            for (const std::string& cell : row) xml += "<Cell><Data>" + cell + "</Data></Cell>";
            xml += "</Row>";
        }
        const std::string path = engine::files::dataDir() + "texts.xml";
        engine::files::replace(path, xml + "</Table></Worksheet></Workbook>");
        texts.LoadFromExcelXml(path);
    }

    void chooseFrench() {
        load(kTexts);
        texts.SetLanguage("fr");
        LanguageSwitcher::SetLanguageFontMapping({{"fr", kTitleFont}});
    }

    engine::TrueTypeLabel* addLabel(const std::string& marks) {
        auto* label = engine::TrueTypeLabel::create("old", "Arial", 20);
        label->setCustomProperty(marks);
        return session.add(label);
    }

    Session session;
    Multilanguage& texts = *Singleton<Multilanguage>::GetInstance();
};

}  // namespace

TEST_F(Languages, ALookupGivesTheCurrentLanguagesTextOrTheDefault) {
    EXPECT_EQ(texts.GetString("play", "default"), "default");
    load(kTexts);
    EXPECT_EQ(texts.GetLoadedLanguageNames(), (Names{"en", "fr"}));

    texts.SetLanguage("fr");
    EXPECT_EQ(texts.GetString("play", "default"), "Jouer");
    EXPECT_EQ(texts.GetString("stop", "default"), "default");
    // No column is named de, and no other language stands in for it.
    texts.SetLanguage("de");
    EXPECT_EQ(texts.GetString("play", "default"), "default");
}

TEST_F(Languages, OnlyAUsableWorkbookReplacesTheTextsAndAddsItsNames) {
    chooseFrench();
    // Three loads that must change nothing: a missing file, a sheet of another name and a table
    // without the Key row.
    texts.LoadFromExcelXml("no/such.xml");
    load(kTexts, "Another sheet");
    load({kTexts[0], kTexts[1]});
    EXPECT_EQ(texts.GetString("play", "default"), "Jouer");

    // The Key row alone is enough to replace the texts, so "play" is gone. The names are added to
    // the list, which then has en and fr twice.
    load({kTexts[0], kTexts[1], kTexts[2]});
    EXPECT_EQ(texts.GetString("play", "default"), "default");
    EXPECT_EQ(texts.GetLoadedLanguageNames(), (Names{"en", "fr", "en", "fr"}));
}

TEST_F(Languages, MarkedWidgetsTakeTheTextAndFontOfTheLanguage) {
    chooseFrench();
    // An unknown key empties the text but still sets the font, {Auto} sets the font alone, and
    // another font name leaves both as they were.
    const std::tuple<engine::TrueTypeLabel*, std::string, std::string> cases[] = {
        {addLabel(R"(l(LangKey="play");)"), "Jouer", kTitleFont},
        {addLabel(R"(l(LangKey="unknown");)"), "", kTitleFont},
        {addLabel(R"(l(FontName="{Auto}");)"), "old", kTitleFont},
        {addLabel(R"(l(FontName="Other");)"), "old", "Arial"},
        {addLabel(""), "old", "Arial"},
    };
    auto* button = session.add(engine::Button::create());
    button->setCustomProperty(R"(b(LangKey="play");)");

    LanguageSwitcher switcher;
    switcher.Init(&session.scene());
    switcher.Refresh();
    for (const auto& [label, text, font] : cases) {
        EXPECT_EQ(label->text(), text) << label->customProperty();
        EXPECT_EQ(label->fontName(), font) << label->customProperty();
    }
    EXPECT_EQ(button->title()->text(), "Jouer");
    EXPECT_EQ(button->title()->fontName(), kTitleFont);

    texts.SetLanguage("en");
    switcher.Refresh();
    EXPECT_EQ(button->title()->text(), "Play");
    // No font is mapped to en, so the name becomes empty, and the refresh leaves an entry for en
    // in the mapping.
    EXPECT_EQ(button->title()->fontName(), "");
    EXPECT_TRUE(LanguageSwitcher::GetLanguageFontMapping().contains("en"));
}

TEST_F(Languages, RefreshAllReachesOnlyWhatLiveSwitchersStillHold) {
    chooseFrench();
    const std::string marks = R"(l(LangKey="play");)";
    auto* forgotten = addLabel(marks);
    auto* orphaned = addLabel(marks);
    auto* first = addLabel(marks);
    auto* offStage = addLabel(marks);

    // This switcher is gone at the end of the statement, so nothing refreshes its label.
    LanguageSwitcher().Init(orphaned);
    LanguageSwitcher switcher;
    switcher.Init(forgotten);
    // A second Init lets go of what the first collected, which leaves "forgotten" with a single
    // reference. AddByRoot keeps what is there and adds to it.
    switcher.Init(first);
    switcher.AddByRoot(offStage);
    // Off the scene, the label lives on through the reference that the switcher holds.
    offStage->removeFromParent();
    session.step();
    LanguageSwitcher::RefreshAll();

    EXPECT_EQ(forgotten->text(), "old");
    EXPECT_EQ(forgotten->referenceCount(), 1);
    EXPECT_EQ(orphaned->text(), "old");
    EXPECT_EQ(first->text(), "Jouer");
    EXPECT_EQ(offStage->text(), "Jouer");
}

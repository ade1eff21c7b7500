/*
 * Tries the dialog that offers a level before play: the limit and goals it shows, what its buttons
 * report, and the shop that opens over it. The fixture is also the dialog's listener: it installs
 * a drawn level, opens the dialog on a new scene, then notes each reported action and closes the
 * dialog in answer.
 */
#include "Common/Window/UiBaseWindow.h"
#include "dialog/DialogSelect.h"
#include "harness/Profile.h"
#include "support/LevelSceneTest.h"

using engine::Node;
using testing::ElementsAre;
using testing::Pair;

namespace {

class LevelSelect : public LevelSceneTest, public DialogListener {
protected:
    // The picture is stored as level 1, which the game starts as index 0, and must be in place
    // before that start. The new scene keeps a dialog from an earlier offer out of the way.
    void offer(const LevelPicture& level) {
        profile::useLevelText(1, level.text());
        g->of_start(0);
        session.show(engine::Scene::create());
        DialogSelect::make(&session.scene(), 0, this);
    }

    void doDialogAction(DialogPub* dialog, DialogAction action) override {
        reported.push_back(action);
        dialog->of_close_dialog();
    }

    std::vector<DialogAction> reported;
};

TEST_F(LevelSelect, ShowsTheKindOfLimitAndARowForEachGoal) {
    offer(withSeconds(60));
    EXPECT_TRUE(session.shows("sprite_label_time"));
    EXPECT_FALSE(session.shows("sprite_label_move"));

    offer(withMoves(10, 12).set("target_score", 9000).set("target_line", 3));
    EXPECT_TRUE(session.shows("sprite_label_move"));
    EXPECT_FALSE(session.shows("sprite_label_time"));
    std::vector<std::pair<std::string, float>> rows;
    // Only labels directly on the panel count as goal rows. They come as score, 12, line goal, 60
    // apart from 410 down to 290; the 10 moves are not among them.
    for (Node* const child : session.find("panel_pub1")->children()) {
        const auto* const label = dynamic_cast<engine::Label*>(child);
        if (label) rows.emplace_back(label->text(), label->position().y);
    }
    EXPECT_THAT(rows, ElementsAre(Pair("9000", 410), Pair("12", 350), Pair("3", 290)));
}

TEST_F(LevelSelect, PlayAndCloseReportAndTheDialogGoesAtOnce) {
    for (const char* button : {"button_play", "button_close"}) {
        offer(withMoves(10));
        click(button);
        EXPECT_FALSE(session.find<DialogSelect>());
    }
    // The list is not cleared between the two offers, so it holds both answers in order.
    EXPECT_THAT(reported, ElementsAre(DialogAction::select_play, DialogAction::select_close));
    EXPECT_EQ(sounds.count("button_clicked"), 2);
}

TEST_F(LevelSelect, TheBoosterShopOpensOverIt) {
    offer(withMoves(10));
    click("prop_shop");
    EXPECT_EQ(UiBaseWindow::m_Instances.size(), 1u);
    // The shop lies on top, so this press must not reach the play button under it.
    click("button_play");
    EXPECT_TRUE(reported.empty());
    EXPECT_TRUE(session.find<DialogSelect>());
}

}  // namespace

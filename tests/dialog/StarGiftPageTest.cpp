// The star gifts' page as its layout is built: what it shows once every gift is taken.

#include <gtest/gtest.h>

#include "engine/layout/Layout.h"
#include "engine/text/BitmapLabel.h"
#include "harness/Session.h"
#include "services/PUI.h"

namespace {

using engine::BitmapLabel;

TEST(StarGiftPage, ItsNumbersShowMarksUntilTheGameWritesThemAndThenDigitsAsEverywhere) {
    Session session;
    engine::Node* const page =
        session.add(engine::loadLayout("csb_ui_dialog/dialog_login_stargiftbag.csb"));
    ASSERT_NE(page, nullptr);
    BitmapLabel* const elsewhere = BitmapLabel::create("fonts/digits.fnt");
    ASSERT_NE(elsewhere, nullptr);
    elsewhere->setText("250");

    for (const char* name : {"label_real", "label_target"}) {
        SCOPED_TRACE(name);
        auto* const label = dynamic_cast<BitmapLabel*>(PUI::of_find_by_name(page, name));
        ASSERT_NE(label, nullptr);
        EXPECT_GT(label->contentSize().width, 0) << "the built page leaves it blank";
        // A taller mark would make the line taller, and the digits stand lower in it.
        EXPECT_EQ(label->contentSize().height, elsewhere->contentSize().height);

        label->setText("250");
        EXPECT_EQ(label->contentSize(), elsewhere->contentSize());
    }
}

}  // namespace

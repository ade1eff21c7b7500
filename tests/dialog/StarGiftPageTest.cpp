// The star gifts' page as its layout is built: what it shows once every gift is taken.

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/layout/Layout.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/text/BitmapLabel.h"
#include "harness/Session.h"
#include "model/progress/CandyTask.h"
#include "services/PUI.h"

namespace {

using engine::BitmapLabel;
using engine::Image;

/// One flag a pixel, row by row as the image's.
using Mask = std::vector<bool>;

Mask changes(const Image& from, const Image& to) {
    Mask changed(from.pixels.size());
    for (std::size_t i = 0; i < changed.size(); ++i) changed[i] = from.pixels[i] != to.pixels[i];
    return changed;
}

/// A node and all under it drawn black while it lasts, so that no pixel of theirs has the colour
/// of what lies behind: the seal's light middle is that of the rays behind the gift box.
class Blackened {
public:
    explicit Blackened(engine::Node* node) { blacken(node); }
    ~Blackened() {
        for (const auto& [node, colour] : colours_) node->setColor(colour);
    }
    Blackened(const Blackened&) = delete;
    Blackened& operator=(const Blackened&) = delete;

private:
    void blacken(engine::Node* node) {
        colours_.emplace_back(node, node->color());
        node->setColor({0, 0, 0});
        for (engine::Node* child : node->children()) blacken(child);
    }

    std::vector<std::pair<engine::Node*, engine::Color>> colours_;
};

/// The pixels whose square of `margin` on each side lies wholly in the mask.
Mask shrunk(const Mask& mask, int width, int height, int margin) {
    const auto pass = [&](const Mask& in, int dx, int dy) {
        Mask out(in.size());
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                bool all = true;
                for (int step = -margin; all && step <= margin; ++step) {
                    const int u = x + step * dx;
                    const int v = y + step * dy;
                    all = u >= 0 && v >= 0 && u < width && v < height && in[v * width + u];
                }
                out[y * width + x] = all;
            }
        }
        return out;
    };
    return pass(pass(mask, 1, 0), 0, 1);
}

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

TEST(StarGiftPage, EveryGiftsNumberAndTheTickStayWellInsideTheSealOnTheBox) {
    Session session;
    engine::Node* const page =
        session.add(engine::loadLayout("csb_ui_dialog/dialog_login_stargiftbag.csb"));
    ASSERT_NE(page, nullptr);
    auto* const label = dynamic_cast<BitmapLabel*>(PUI::of_find_by_name(page, "label_target"));
    ASSERT_NE(label, nullptr);
    std::vector<engine::Node*> pictures;
    std::ranges::copy_if(label->parent()->children(), std::back_inserter(pictures),
                         [&](engine::Node* piece) { return piece != label; });
    ASSERT_EQ(pictures.size(), 1u) << "the seal is one picture under its number";
    engine::Node* const seal = pictures.front();

    // Enlarged about the seal, for a fine picture of it.
    constexpr float kZoom = 2.5f;
    page->setScale(kZoom);
    const engine::Size screen = engine::director().visibleSize();
    const engine::Vec2 middle{screen.width / 2, screen.height / 2};
    page->setPosition(page->position() + middle - label->toWorld(label->anchorInPoints()));

    const std::string asBuilt = label->text();
    label->setVisible(false);
    seal->setVisible(false);
    const Image bare = session.capture();
    seal->setVisible(true);
    const Mask drawn = [&] {
        const Blackened black(seal);
        return changes(bare, session.capture());
    }();
    const Image sealed = session.capture();
    label->setVisible(true);
    const Blackened black(label);
    const int across = [&] {
        int first = bare.width, last = -1;
        for (int y = 0; y < bare.height; ++y) {
            for (int x = 0; x < bare.width; ++x) {
                if (!drawn[y * bare.width + x]) continue;
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
        return last - first + 1;
    }();
    ASSERT_GT(across, 100) << "the seal is not drawn";
    // Off its rim, which is about that wide: a number on the outline or the points reads badly.
    const Mask inside = shrunk(drawn, bare.width, bare.height, across / 20);

    std::vector<std::string> numbers{asBuilt};
    for (const CandyTaskStarGiftOne& gift : CandyTask().pub_star_gifts) {
        numbers.push_back(std::to_string(gift.pub_stars));
    }
    for (const std::string& number : numbers) {
        SCOPED_TRACE(number);
        label->setText(number);
        const Mask ink = changes(sealed, session.capture());
        int shown = 0;
        int outside = 0;
        for (std::size_t i = 0; i < ink.size(); ++i) {
            shown += ink[i];
            outside += ink[i] && !inside[i];
        }
        EXPECT_GT(shown, 0);
        EXPECT_EQ(outside, 0) << "of " << shown << " pixels of the number";
    }
}

}  // namespace

#include "dialog/UiPropShop.h"

#include <array>
#include <functional>
#include <string>

#include "dialog/DialogBuyCoin1.h"
#include "engine/base/Log.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "model/progress/CandyManager.h"
#include "services/PUI.h"
#include "services/StatisticalUmeng.h"

using engine::Button;
using engine::Node;

namespace {

struct Shelf {
    const char* button;
    const char* booster;
    const char* log_line;
    /// Its page in the purchase layout.
    const char* panel;
};

constexpr std::array<Shelf, 5> kShelves{{
    {"Button_12", "same", "star", "xxb"},
    {"Button_12_0", "cross", "bomb", "zd"},
    {"Button_12_0_0", "reset", "reset", "reset"},
    {"Button_12_0_0_0", "exchange", "exchange", "jh"},
    {"Button_12_0_0_0_0", "hammer", "hammer", "cz"},
}};

/// Where the shop's small layouts go. They may outlast the shop, so they keep a copy.
struct Place {
    Node* scene;
    int z;
    float scale;
};

constexpr int kPackSize = 3;
constexpr double kDiscount = 0.8;
constexpr int kShortfallLastFrame = 30;
constexpr int kPurchaseLastFrame = 40;

CandyMagicOne& booster_of(const Shelf& shelf) {
    return g->pub_magic->of_get_magic(shelf.booster);
}

int price_of(const Shelf& shelf) {
    return static_cast<int>(booster_of(shelf).pub_price * kPackSize * kDiscount);
}

bool is_affordable(const Shelf& shelf) {
    return g->pub_magic->pub_money1 >= price_of(shelf);
}

void on_click(Node* root, std::string_view button, std::function<void()> handler) {
    PUI::of_require<Button>(root, button)->setOnClick(std::move(handler));
}

/// One of the two small layouts, with its close button. Null when the file is missing.
Node* open_layout(const Place& place, std::string_view file, int last_frame) {
    Node* const layout = PUI::of_create_dialog(place.scene, file, place.z, place.scale, last_frame);
    if (layout) on_click(layout, "button_close", [layout] { layout->removeFromParent(); });
    return layout;
}

void show_shortfall(const Place& place, const Shelf& shelf) {
    Node* const layout =
        open_layout(place, "csb_ui_dialog/prop_shop_gold.csb", kShortfallLastFrame);
    if (!layout) return;

    const std::string missing =
        std::to_string(std::int64_t{price_of(shelf)} - g->pub_magic->pub_money1);
    PUI::of_require<engine::Label>(layout, "Text_1_0_0_0_0_0")->setText(missing);
    engine::log("%s", missing.c_str());
    on_click(layout, "Button_20", [layout, scene = place.scene] {
        layout->removeFromParent();
        DialogBuyCoin1::make(scene, DialogPub::kOverSceneZ, nullptr);
    });
}

void buy(const Shelf& shelf) {
    g->pub_magic->pub_money1 -= price_of(shelf);
    booster_of(shelf).pub_count += kPackSize;
    g->pub_magic->of_save();
    StatisticalUmeng::GetInstance()->buy(shelf.booster, kPackSize, booster_of(shelf).pub_price);
}

void offer_purchase(const Place& place, const Shelf& shelf) {
    Node* const layout =
        open_layout(place, "csb_ui_dialog/prop_shop_twocon.csb", kPurchaseLastFrame);
    if (!layout) return;

    for (const Shelf& each : kShelves)
        PUI::of_require(layout, each.panel)->setVisible(&each == &shelf);
    Node* const panel = PUI::of_require(layout, shelf.panel);
    Node* const done = PUI::of_require(layout, "continue");
    done->setVisible(false);
    on_click(layout, "continue", [layout] { layout->removeFromParent(); });
    on_click(panel, "btn_buy", [=, &shelf] {
        // The coins may have gone since the offer was made.
        if (!is_affordable(shelf)) {
            layout->removeFromParent();
            show_shortfall(place, shelf);
            return;
        }
        panel->setVisible(false);
        done->setVisible(true);
        buy(shelf);
    });
}

}  // namespace

UiPropShop::UiPropShop() {
    m_CsbPath = "csb_ui_dialog/prop_shop.csb";
    m_CloseButtonName = "button_close";
}

void UiPropShop::Init() {
    UiBaseWindow::Init();
    for (int index = 0; index < std::ssize(kShelves); ++index)
        Require<Button>(kShelves[index].button)->setOnClick([this, index] { btn_clicked(index); });
}

void UiPropShop::OnClickClose() {
    if (m_Root) m_Root->removeFromParent();
    PlayCloseSound();
    Detach();
}

void UiPropShop::btn_clicked(int index) {
    const Shelf& shelf = kShelves.at(index);
    engine::log("%s", shelf.log_line);

    // At the shop's own z, which is 1 over the map or a level, the later arrival is in front.
    const auto open = is_affordable(shelf) ? offer_purchase : show_shortfall;
    open({m_Root->parent(), m_Root->zOrder(), m_Root->scale()}, shelf);
}

#include "dialog/UiGiftShop.h"

#include "Common/Audio.h"
#include "engine/input/EventDispatcher.h"
#include "engine/ui/Button.h"

using engine::Button;

UiGiftShop::UiGiftShop() {
    m_CsbPath = "orvelane/cs/common/gift/gift_shop.csb";
    m_CloseButtonName = "button_close";
}

void UiGiftShop::Init() {
    UiBaseWindow::Init();
    m_BtnNovice = BindPack("gift_shop_novice", {gifts::kProp});
    m_BtnVip = BindPack("gift_shop_vip", {gifts::kVip, gifts::kVipTaken});
    m_BtnCheap = BindPack("gift_shop_cheap", {gifts::kCheap, gifts::kCheapTaken});
    m_BtnProp = BindPack("gift_shop_prop", {gifts::kResurgence});
    BindPack("gift_shop_play", {gifts::kPlay});

    // On the root, the listener also ends when the scene goes before the window is closed.
    m_RefreshListener = engine::CustomListener::create(gifts::kRefreshShop, [this] { Refresh(); });
    m_Root->addListener(m_RefreshListener);
    Refresh();
}

void UiGiftShop::Detach() {
    if (m_RefreshListener) m_RefreshListener->remove();
    m_RefreshListener = nullptr;
    UiBaseAnimatedShow::Detach();
}

Button* UiGiftShop::BindPack(std::string_view panel, const Pack& pack) {
    auto* const button = NodeFind::Require<Button>(Require(panel), "btnBuy");
    SetBuy(button, false);
    button->setOnClick([this, pack] { btn_click(pack); });
    return button;
}

void UiGiftShop::Refresh() {
    const auto markIfTaken = [](Button* button, const char* flag) {
        if (!gifts::isTaken(flag)) return;
        button->setEnabled(false);
        SetBuy(button, true);
    };
    markIfTaken(m_BtnVip, gifts::kVipTaken);
    markIfTaken(m_BtnCheap, gifts::kCheapTaken);
}

void UiGiftShop::SetBuy(engine::Node* button, bool bought) {
    NodeFind::Require(button, "txt")->setVisible(!bought);
    NodeFind::Require(button, "txt2")->setVisible(bought);
}

void UiGiftShop::btn_click(const Pack& pack) {
    Audio::GetInstance()->Play("click_button");
    OnFinishPay(pack);
}

void UiGiftShop::OnFinishPay(const Pack& pack) {
    if (pack.flag) gifts::markTaken(pack.flag);
    pack.bundle.grant();
    engine::events().post(gifts::kRefreshWorldMap);
    Refresh();
}

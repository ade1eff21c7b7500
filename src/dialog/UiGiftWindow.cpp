#include "dialog/UiGiftWindow.h"

#include "Common/Audio.h"
#include "engine/input/EventDispatcher.h"
#include "engine/ui/Button.h"

UiGiftWindow::UiGiftWindow(const Offer& offer) : m_Offer(offer) {
    m_CsbPath = offer.layout;
    m_CloseButtonName = "button_close";
}

void UiGiftWindow::Init() {
    UiBaseWindow::Init();
    Require<engine::Button>("btnBuy")->setOnClick([this] { OnClickBuy(); });
}

void UiGiftWindow::OnClickBuy() {
    // The button is still on screen while the window closes.
    if (!m_Root) return;
    Audio::GetInstance()->Play("click_button");
    OnFinishPay();
}

void UiGiftWindow::OnFinishPay() {
    if (m_Offer.flag) gifts::markTaken(m_Offer.flag);
    m_Offer.bundle.grant();
    engine::events().post(gifts::kRefreshWorldMap);
    if (m_Offer.further_event) engine::events().post(m_Offer.further_event);
    OnClickClose();
}

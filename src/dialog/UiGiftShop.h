#pragma once

#include "Common/Window/UiBaseAnimatedShow.h"
#include "dialog/GiftBundle.h"
#include "engine/input/Listener.h"

namespace engine {
class Button;
}

/// Lists five gift packs, and stays open so that several can be taken.
class UiGiftShop : public UiBaseAnimatedShow {
public:
    struct Pack {
        GiftBundle bundle;
        /// Set for a pack that can be taken only once.
        const char* flag = nullptr;
    };

    UiGiftShop();

    void Init() override;
    void Detach() override;

    /// Marks the packs that can be taken only once, and have been.
    void Refresh();
    /// Shows on a button whether its pack is on offer or was taken.
    static void SetBuy(engine::Node* button, bool bought);

    void btn_click(const Pack& pack);
    void OnFinishPay(const Pack& pack);

private:
    engine::Button* BindPack(std::string_view panel, const Pack& pack);

    // The layout owns these.
    engine::Button* m_BtnProp = nullptr;
    engine::Button* m_BtnVip = nullptr;
    engine::Button* m_BtnCheap = nullptr;
    engine::Button* m_BtnNovice = nullptr;
    engine::Ref<engine::Listener> m_RefreshListener;
};

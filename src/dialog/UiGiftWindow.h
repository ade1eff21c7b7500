#pragma once

#include "Common/Window/UiBaseAnimatedShow.h"
#include "dialog/GiftBundle.h"

/// A window that offers one bundle behind one button, and closes when it is taken.
class UiGiftWindow : public UiBaseAnimatedShow {
public:
    void Init() override;
    void OnClickBuy();
    /// Grants the bundle, tells the other screens and closes.
    virtual void OnFinishPay();

protected:
    struct Offer {
        const char* layout;
        GiftBundle bundle;
        /// The user data's flag that records it, if there is one.
        const char* flag = nullptr;
        /// An event to post after the one for the world map.
        const char* further_event = nullptr;
    };

    explicit UiGiftWindow(const Offer& offer);

private:
    Offer m_Offer;
};

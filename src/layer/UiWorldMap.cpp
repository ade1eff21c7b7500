/*
 * Connects buttons found by name under the top bar to the windows they open, and keeps the gift
 * buttons in step with what has been taken. The outer node forwards its calls to an inner node
 * that it adds as its own child. Init has to run before Refresh, since Refresh uses the button
 * pointers that Init fills in.
 */
#include "layer/UiWorldMap.h"

#include "Common/Audio.h"
#include "Common/Data/CfgGeneral.h"
#include "Common/Node/NodeFind.h"
#include "dialog/HostApp.h"
#include "dialog/UiAbout.h"
#include "dialog/UiFeedback.h"
#include "dialog/UiGiftCheap.h"
#include "dialog/UiGiftShop.h"
#include "dialog/UiGiftVip.h"
#include "engine/input/CustomListener.h"
#include "engine/ui/Widget.h"
#include "layer/UiWorldMapGuide.h"

using engine::Node;
using engine::Widget;

class UiWorldMap::Impl : public Node {
public:
    static Impl* create() { return engine::make<Impl>(); }

    void Init(Node* topBar) {
        m_UiRoot = topBar;
        m_BtnGiftVip = BindWindow<UiGiftVip>("btn_gift_vip");
        m_BtnGiftCheap = BindWindow<UiGiftCheap>("btn_gift_cheap");
        m_BtnShopping = BindWindow<UiGiftShop>("button_shopping");
        BindWindow<UiAbout>("btn_about");
        BindWindow<UiFeedback>("btn_feedback")->setVisible(false);
        BindMoreGames();

        // Added after the buttons are bound, because the callback uses them. The direct call that
        // follows covers gifts taken before this listener existed.
        addListener(engine::CustomListener::create(gifts::kRefreshWorldMap, [this] { Refresh(); }));
        Refresh();

        UiWorldMapGuide* const guide = UiWorldMapGuide::create();
        guide->Init(topBar);
        topBar->addChild(guide);
    }

    void Refresh() {
        if (gifts::isTaken(gifts::kVipTaken)) m_BtnGiftVip->setVisible(false);
        m_BtnGiftCheap->setVisible(!gifts::isTaken(gifts::kCheapTaken));
    }

private:
    // The window type is fixed by the template argument, so the click handler captures nothing and
    // does not depend on this node.
    template <class Window>
    Widget* BindWindow(std::string_view name) {
        auto* const button = NodeFind::Require<Widget>(m_UiRoot, name);
        button->setOnClick([] {
            Audio::GetInstance()->Play("click_button");
            UiBaseWindow::CreateAndShow<Window>();
        });
        return button;
    }

    void BindMoreGames() {
        auto* const button =
            dynamic_cast<Widget*>(NodeFind::FindNodeByNameBfs(m_UiRoot, "btn_more_games"));
        // This button is optional: a node that is absent, or is not a Widget, just ends the
        // set-up.
        if (!button) return;
        button->setOnClick(&OnClickMoreGames);
        button->setVisible(CfgGeneral::GetInstance()->ShowMoreGamesButton);
    }

    static void OnClickMoreGames() {
        Audio::GetInstance()->Play("click_button");
        host_app::call_activity("ShowMoreGames");
    }

    Widget* m_BtnGiftVip = nullptr;
    Widget* m_BtnGiftCheap = nullptr;
    Widget* m_BtnShopping = nullptr;
    engine::Ref<Node> m_UiRoot;
};

UiWorldMap::UiWorldMap() : m_Impl(Impl::create()) {
    addChild(m_Impl);
}

void UiWorldMap::Init(Node* topBar) {
    m_Impl->Init(topBar);
}

void UiWorldMap::Refresh() {
    m_Impl->Refresh();
}

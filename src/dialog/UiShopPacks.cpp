#include "dialog/UiShopPacks.h"

#include "Common/Audio.h"
#include "Common/Node/NodeFind.h"
#include "engine/ui/Button.h"

void UiShopPacks::Bind(engine::Node* root, std::initializer_list<const char*> buttons) {
    int pack = 0;
    for (const char* name : buttons) {
        auto* const button = NodeFind::Require<engine::Button>(root, name);
        button->setOnClick([this, pack] { OnClickBuy(pack); });
        ++pack;
    }
}

void UiShopPacks::OnClickBuy(int pack) {
    Audio::GetInstance()->Play("click_button");
    OnFinishPay(pack);
}

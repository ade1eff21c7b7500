#pragma once

#include <initializer_list>

#include "engine/scene/Node.h"

/// The buttons of a layout that each hand out one pack.
class UiShopPacks {
public:
    virtual ~UiShopPacks() = default;

protected:
    /// Binds the buttons to the packs 0, 1, 2 and so on.
    void Bind(engine::Node* root, std::initializer_list<const char*> buttons);

private:
    void OnClickBuy(int pack);
    virtual void OnFinishPay(int pack) = 0;
};

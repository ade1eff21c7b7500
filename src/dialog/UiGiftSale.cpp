#include "dialog/UiGiftSale.h"

#include "Common/Audio.h"
#include "Common/Data/CfgGeneral.h"
#include "engine/scene/Director.h"
#include "model/progress/CandyManager.h"

namespace {

constexpr int kFirstSaleLevel = 16;
constexpr int kLevelsBetweenSales = 6;
constexpr float kPopupSeconds = 0.5f;

}  // namespace

void UiGiftSale::OnFinishPay() {
    Audio::GetInstance()->Play("pay_success");
    UiGiftWindow::OnFinishPay();
}

void PopupUiGiftSale() {
    // Sales come at rising levels only, so the last one also tells which levels have had theirs.
    static int last_level = -10;

    if (CfgGeneral::GetInstance()->PackageType != "Channel") return;
    const int level = g->pub_level;
    if (level < kFirstSaleLevel || level - last_level < kLevelsBetweenSales) return;

    last_level = level;
    engine::director().runningScene()->after(kPopupSeconds,
                                             UiBaseWindow::CreateAndShow<UiGiftSale>);
}

#include "dialog/UiGiftCheap.h"

#include "engine/base/Log.h"

void UiGiftCheap::OnFinishPay() {
    engine::log("GiftCheap::OnFinishPay");
    UiGiftWindow::OnFinishPay();
}

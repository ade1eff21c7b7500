#pragma once

#include "Common/Window/PopupHelper.h"
#include "Common/Window/UiBaseWindow.h"

/// A window that pops in and out as a whole, whatever timeline its layout has.
class UiBasePopup : public UiBaseWindow, public PopupHelper {
public:
    void Show() override;
    void OnClickClose() override;
};

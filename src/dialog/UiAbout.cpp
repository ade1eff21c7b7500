#include "dialog/UiAbout.h"

#include "Common/Data/CfgGeneral.h"
#include "engine/ui/Button.h"

UiAbout::UiAbout() {
    m_CsbPath = "orvelane/cs/common/about/about.csb";
}

void UiAbout::Init() {
    UiBaseWindow::Init();
    Require<engine::Button>("btnOK")->setOnClick([this] { OnClickClose(); });
    // One edition of the game has a line of its own.
    Require("QZ")->setVisible(CfgGeneral::GetInstance()->UiAboutDisplayMode == "QZ");
}

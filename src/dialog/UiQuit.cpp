#include "dialog/UiQuit.h"

#include "Common/Audio.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "services/StatisticalUmeng.h"

UiQuit::UiQuit() {
    m_CsbPath = "orvelane/cs/common/quit/quit.csb";
    m_CloseButtonName = "button_close";
}

void UiQuit::Init() {
    UiBaseWindow::Init();
    Require<engine::Button>("btnCancel")->setOnClick([this] {
        Audio::GetInstance()->Play("click_button");
        OnClickClose();
    });
    Require<engine::Button>("btnOK")->setOnClick([] {
        Audio::GetInstance()->Play("click_button");
        StatisticalUmeng::GetInstance()->end();
        engine::director().end();
    });
}

#pragma once

#include <string>

#include "Common/Window/UiBaseAnimatedShow.h"
#include "dialog/CtrlSendMessage.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"

/// Lets the player type a message and mails it to the studio; see `FeedbackSettings`. The map
/// keeps the button that opens it hidden.
class UiFeedback : public UiBaseAnimatedShow {
public:
    UiFeedback();
    void Init() override;

private:
    void InitCtrlSendMessage();
    void OnClickSend();
    void OnSendFinish();
    void SetButtonsEnabled(bool enabled);
    static bool IncludeSensitiveWord(const std::string& text);
    /// Pops a message up for a second.
    static void ShowText(engine::Node* label);

    // Held, since a send that began as the window closed ends after its nodes have left.

    engine::Ref<engine::Button> m_BtnSend;
    engine::Ref<engine::Button> m_BtnClose;
    /// Null when the layout lacks it.
    engine::Ref<engine::TextField> m_InputContents;
    CtrlSendMessage m_SendMessage;
    engine::Ref<engine::Node> m_TxtCantSendEmptyMessage;
    engine::Ref<engine::Node> m_TxtSucceededToSend;
    engine::Ref<engine::Node> m_TxtFailedToSend;
    engine::Ref<engine::Node> m_TxtSensitiveWord;
};

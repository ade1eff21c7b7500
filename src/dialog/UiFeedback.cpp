#include "dialog/UiFeedback.h"

#include <algorithm>

#include "Common/Audio.h"
#include "Common/Data/TableSensitiveWord.h"
#include "dialog/FeedbackSettings.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr size_t kShortestTextBytes = 9;

constexpr float kShrunkenScale = 0.1f;
constexpr float kPopSeconds = 0.2f;
constexpr float kReadingSeconds = 1;

}  // namespace

UiFeedback::UiFeedback() {
    m_CsbPath = "orvelane/cs/common/feedback/feedback.csb";
}

void UiFeedback::Init() {
    UiBaseWindow::Init();
    m_BtnSend = Require<Button>("btnSend");
    m_BtnSend->setOnClick([this] { OnClickSend(); });
    m_BtnClose = Require<Button>(m_CloseButtonName);
    m_InputContents = dynamic_cast<TextField*>(Require("InputContents"));

    const auto hidden = [this](std::string_view name) {
        Node* const label = Require(name);
        label->setVisible(false);
        return label;
    };
    m_TxtCantSendEmptyMessage = hidden("txtCantSendEmptyMessage");
    m_TxtSucceededToSend = hidden("txtSucceededToSend");
    m_TxtFailedToSend = hidden("txtFailedToSend");
    m_TxtSensitiveWord = hidden("txtSensitiveWord");
    InitCtrlSendMessage();
}

void UiFeedback::InitCtrlSendMessage() {
    const FeedbackSettings settings = FeedbackSettings::Load();
    m_SendMessage.SetSenderMailInfoList(settings.senders);
    m_SendMessage.SetMailDestination(settings.recipient);
    m_SendMessage.SetMailTitle(settings.subject);
    m_SendMessage.m_OnFinish = [this] { OnSendFinish(); };
}

void UiFeedback::OnClickSend() {
    const std::string text = m_InputContents ? m_InputContents->text() : "";
    Audio::GetInstance()->Play("click_button");
    if (IncludeSensitiveWord(text)) {
        ShowText(m_TxtSensitiveWord);
    } else if (text.size() < kShortestTextBytes) {
        ShowText(m_TxtCantSendEmptyMessage);
    } else {
        SetButtonsEnabled(false);
        m_SendMessage.SetContents(text);
        m_SendMessage.Send();
    }
}

void UiFeedback::OnSendFinish() {
    SetButtonsEnabled(true);
    const bool sent = m_SendMessage.IsSuccess();
    if (sent) m_InputContents->setText("");
    ShowText(sent ? m_TxtSucceededToSend : m_TxtFailedToSend);
}

void UiFeedback::SetButtonsEnabled(bool enabled) {
    m_BtnSend->setEnabled(enabled);
    m_BtnClose->setEnabled(enabled);
}

bool UiFeedback::IncludeSensitiveWord(const std::string& text) {
    return std::ranges::any_of(*TableSensitiveWord::GetInstance(), [&](const auto& record) {
        const std::string& word = record.first;
        return !word.empty() && text.find(word) != std::string::npos;
    });
}

void UiFeedback::ShowText(Node* label) {
    label->stopAllActions();
    label->setScale(kShrunkenScale);
    label->setVisible(true);
    label->run(sequence(scaleTo(kPopSeconds, 1), delay(kReadingSeconds),
                        scaleTo(kPopSeconds, kShrunkenScale), hide()));
}

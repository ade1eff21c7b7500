/*
 * Mails the player's text from a worker thread and reports the end on the scene's timer. `Send`
 * hands the worker a copy of the mail and a shared `Outcome`, so the worker never touches the
 * window. `Check` polls that outcome and calls `m_OnFinish` once it is settled.
 */
#include "dialog/CtrlSendMessage.h"

#include <exception>
#include <thread>

#include "Common/Smtp.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

namespace {

constexpr const char* kSeparator = "\r\n---------------------------------\r\nAdditional \r\n\r\n";
constexpr const char* kCheckTimer = "CtrlSendMessage::Check";
constexpr float kCheckSeconds = 0.1f;
/// How often each account is tried.
constexpr int kPasses = 2;

}  // namespace

CtrlSendMessage::ThreadStart CtrlSendMessage::s_StartThread = [](std::function<void()> work) {
    std::thread(std::move(work)).detach();
};

void CtrlSendMessage::SetContents(const std::string& text) {
    m_Contents = text;
    // The body is fixed here, so a later change of `m_Additional` shows only after another
    // `SetContents`.
    m_Body = AddAdditional();
}

std::string CtrlSendMessage::AddAdditional() const {
    return m_Contents + "\r\n" + kSeparator + m_Additional + "\r\n";
}

void CtrlSendMessage::Send() {
    // Set before the thread starts; set afterwards, it could overwrite a result that is already in
    // and `Check` would wait forever.
    m_Outcome->m_State = kSending;
    m_Scene = engine::director().runningScene();
    Mail mail{m_SenderMailInfoList, m_MailDestination, m_MailTitle, m_Body};
    try {
        s_StartThread([mail = std::move(mail), outcome = m_Outcome] { tpSend(mail, outcome); });
    } catch (const std::exception& error) {
        // The mail fails as one that no account took, and the window hears so at its next check.
        engine::log("the mail cannot be sent: its thread did not start: %s", error.what());
        m_Outcome->m_IsSuccess = false;
        m_Outcome->m_State.store(kFailed, std::memory_order_release);
    }
    // Without a running scene there is no timer, and so no call of `m_OnFinish`.
    if (m_Scene) m_Scene->schedule(kCheckTimer, kCheckSeconds, [this](float) { Check(); });
}

void CtrlSendMessage::tpSend(const Mail& mail, const std::shared_ptr<Outcome>& outcome) {
    const bool sent = Deliver(mail);
    engine::log("%s", sent ? "发送成功！" : "发送失败！");
    outcome->m_IsSuccess = sent;
    // The release store comes after `m_IsSuccess` is written; paired with the acquire load in
    // `Check`, it makes that value visible to whoever sees the new state.
    outcome->m_State.store(sent ? kSent : kFailed, std::memory_order_release);
}

bool CtrlSendMessage::Deliver(const Mail& mail) {
    if (mail.destination.empty()) return false;
    Smtp smtp;
    // Accounts A and B are tried as A, B, A, B, so another one gets its chance before a failed one
    // is repeated. The first accepted mail ends both loops.
    for (int pass = 0; pass < kPasses; ++pass) {
        for (const MailInfo& sender : mail.senders) {
            smtp.SetServerAddress(sender.m_Server, sender.m_Port);
            if (!smtp.Login(sender.m_User, sender.m_Password)) continue;
            if (smtp.SendMail(mail.destination, mail.title, mail.body)) return true;
        }
    }
    return false;
}

void CtrlSendMessage::Check() {
    if (m_Outcome->m_State.load(std::memory_order_acquire) == kSending) return;
    // The timer stops before the callback, so the finish is reported once.
    StopChecking();
    if (m_OnFinish) m_OnFinish();
}

void CtrlSendMessage::StopChecking() {
    if (m_Scene) m_Scene->unschedule(kCheckTimer);
    m_Scene = nullptr;
}

#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

/// Mails a text on a worker thread, trying several accounts, and reports back on the main thread.
/// It may be destroyed at any time: a worker owns everything that it touches.
class CtrlSendMessage {
public:
    /// An account to send from.
    struct MailInfo {
        std::string m_Server;
        int m_Port = 25;
        std::string m_User;  ///< A mail address: the login, and the sender of the mail.
        std::string m_Password;
    };

    CtrlSendMessage() = default;
    CtrlSendMessage(const CtrlSendMessage&) = delete;
    CtrlSendMessage& operator=(const CtrlSendMessage&) = delete;
    ~CtrlSendMessage() { StopChecking(); }

    /// Called when a send has ended, unless the scene in which it began has ended first.
    std::function<void()> m_OnFinish;

    /// The accounts are tried in this order.
    void SetSenderMailInfoList(const std::vector<MailInfo>& list) { m_SenderMailInfoList = list; }
    void SetMailDestination(const std::string& address) { m_MailDestination = address; }
    void SetMailTitle(const std::string& subject) { m_MailTitle = subject; }
    void SetContents(const std::string& text);
    /// The body of the mail: the contents, a separator and the additional text.
    std::string AddAdditional() const;

    /// Starts a send and returns at once. The last one must have finished.
    void Send();
    /// The outcome of the last send that finished.
    bool IsSuccess() const { return m_Outcome->m_IsSuccess; }

    /// Runs `work` on a thread of its own, and lets it go. It throws what the start of a thread
    /// throws; a test puts in its place a start that fails.
    using ThreadStart = void (*)(std::function<void()> work);
    static ThreadStart s_StartThread;

private:
    enum State { kSending, kSent, kFailed };

    /// All that the two threads share.
    struct Outcome {
        std::atomic<int> m_State = kSending;
        std::atomic<bool> m_IsSuccess = false;
    };

    /// The worker's own copy of a mail.
    struct Mail {
        std::vector<MailInfo> senders;
        std::string destination;
        std::string title;
        std::string body;
    };

    /// The worker's thread procedure.
    static void tpSend(const Mail& mail, const std::shared_ptr<Outcome>& outcome);
    static bool Deliver(const Mail& mail);
    void Check();
    void StopChecking();

    /// Carries the timer that calls `Check`, while a send runs.
    engine::Ref<engine::Node> m_Scene;
    std::shared_ptr<Outcome> m_Outcome = std::make_shared<Outcome>();
    std::vector<MailInfo> m_SenderMailInfoList;
    std::string m_Additional;
    std::string m_Contents;
    std::string m_Body;
    std::string m_MailDestination;
    std::string m_MailTitle;
};

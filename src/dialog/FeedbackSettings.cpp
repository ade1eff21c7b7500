#include "dialog/FeedbackSettings.h"

#include <cstdlib>

#include "services/PF.h"

namespace {

/// "《Pelmorank》玩家反馈（ Posted By Orvelane）" in GBK, the code page of the studio's mailbox.
constexpr const char* kDefaultSubject =
    "\xa1\xb6Pelmorank\xa1\xb7\xcd\xe6\xbc\xd2\xb7\xb4\xc0\xa1\xa3\xa8 Posted By Orvelane\xa3\xa9";

std::string ReadPassword(const std::string& number) {
    const char* const password = std::getenv(("PELMORANK_MAIL_PASSWORD" + number).c_str());
    return password ? password : "";
}

CtrlSendMessage::MailInfo ReadAccount(const std::string& text, const std::string& number) {
    CtrlSendMessage::MailInfo account{.m_Server = PF::key_format(text, "server" + number),
                                      .m_User = PF::key_format(text, "user" + number),
                                      .m_Password = ReadPassword(number)};
    if (const int port = PF::keyint(text, "port" + number)) account.m_Port = port;
    return account;
}

}  // namespace

FeedbackSettings FeedbackSettings::Load() {
    const std::string text = PF::read_string(kFile);
    FeedbackSettings settings{.recipient = PF::key_format(text, "recipient"),
                              .subject = PF::key(text, "subject")};
    if (settings.subject.empty()) settings.subject = kDefaultSubject;
    for (const char* number : {"1", "2"}) {
        const CtrlSendMessage::MailInfo account = ReadAccount(text, number);
        if (!account.m_Server.empty()) settings.senders.push_back(account);
    }
    return settings;
}

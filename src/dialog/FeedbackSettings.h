#pragma once

#include <string>
#include <vector>

#include "dialog/CtrlSendMessage.h"

/// Where feedback goes and who sends it. The game brings no account along: they come from a file
/// of key-tag text in the writable folder.
///
///     [recipient]feedback@example.org[recipient]
///     [server1]smtp.example.org[server1] [user1]game@example.org[user1]
///
/// A second account has the same records with a 2. "port1", "port2" and "subject" are optional.
///
/// The passwords are kept out of that file, which is copied about with the saves. They come from
/// the environment, as PELMORANK_MAIL_PASSWORD1 and PELMORANK_MAIL_PASSWORD2.
struct FeedbackSettings {
    static constexpr const char* kFile = "feedback_mail.txt";

    /// Without the file there is no sender and no recipient.
    static FeedbackSettings Load();

    std::vector<CtrlSendMessage::MailInfo> senders;
    std::string recipient;
    std::string subject;
};

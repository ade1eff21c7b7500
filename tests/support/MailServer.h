#pragma once

#include <optional>
#include <string>
#include <vector>

#include "harness/ChildProcess.h"
#include "harness/TempDir.h"

/// A real SMTP server (aiosmtpd) on loopback that takes mail from one account, by AUTH LOGIN.
class MailServer {
public:
    struct Mail {
        std::string from;
        std::string to;
        std::string head;  ///< The header lines, each with its CR LF.
        std::string body;  ///< With the CR LF that ends its last line.
    };

    static constexpr char kHost[] = "127.0.0.1";

    /// Returns once the server listens. `user` is the part of an account before its "@". Throws
    /// when the server does not start, saying why.
    MailServer(const std::string& user, const std::string& password);
    ~MailServer();

    int port() const { return port_; }

    /// What has been accepted so far, oldest first.
    std::vector<Mail> mails() const;

private:
    TempDir mailbox_;
    std::optional<ChildProcess> process_;
    int channel_ = -1;  ///< The server's standard input and output; it ends when this closes.
    int port_ = 0;
};

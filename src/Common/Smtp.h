#pragma once

#include <memory>
#include <string>

/// Sends plain-text mail through an SMTP server, over plain TCP with AUTH LOGIN. Every call blocks
/// until the server has answered, so it belongs on a worker thread. A failure ends the connection.
class Smtp {
public:
    Smtp();
    ~Smtp();

    /// The server of the next `Login`.
    void SetServerAddress(const std::string& host, int port);

    /// Connects anew and logs in with the part of `account` before its last "@". The whole account
    /// is the sender of the mail.
    bool Login(const std::string& account, const std::string& password);

    /// True when the server accepted the mail. Subject and body may be in any code page.
    bool SendMail(const std::string& to, const std::string& subject, const std::string& body);

    /// Says goodbye to the server, then closes the connection.
    void Quit();

    /// Closes the connection without a word, as the destructor does.
    void Close();

    /// Names the step that failed last; a later success does not clear it.
    const std::string& GetErrorString() const;

private:
    class Impl;
    std::unique_ptr<Impl> m_Impl;
};

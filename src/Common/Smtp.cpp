#include "Common/Smtp.h"

#include <cstdio>
#include <ctime>
#include <string_view>

#include <arpa/inet.h>
#include <netdb.h>

#include "Common/Base64.h"
#include "Common/Socket.h"
#include "engine/base/Clock.h"

namespace {

constexpr std::string_view kReady = "220";
constexpr std::string_view kAuthenticated = "235";
constexpr std::string_view kAccepted = "250";
constexpr std::string_view kAwaitingMessage = "354";
constexpr size_t kCodeLength = 3;

// The most bytes of a line, its CR LF included.
constexpr size_t kLongestGreeting = 1023;
constexpr size_t kLongestEnvelopeLine = 255;
constexpr size_t kLongestHeaderLine = 1000;

/// A server that says more than this in one reply is never going to finish.
constexpr size_t kLongestReply = 64 * 1024;

/// Whether `text` can go out as one line; a line end inside it would start another command.
bool FitsLine(const std::string& text, size_t longest) {
    constexpr std::string_view kForbidden("\r\n\0", 3);
    return text.size() + 2 <= longest && text.find_first_of(kForbidden) == std::string::npos;
}

/// The length of the first reply in `text`, or 0 while it is incomplete. Every line of a reply but
/// the last has a hyphen after its code.
size_t ReplyLength(std::string_view text) {
    size_t start = 0;
    for (size_t end = text.find('\n'); end != text.npos; end = text.find('\n', start)) {
        if (end - start <= kCodeLength || text[start + kCodeLength] != '-') return end + 1;
        start = end + 1;
    }
    return 0;
}

/// The local time, always labelled with the studio's own zone.
std::string DateLine() {
    constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const auto now = static_cast<std::time_t>(engine::clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char line[96];
    std::snprintf(line, sizeof line, "Date:%s, %d %s %d %d:%d:%d +0800", kDays[local.tm_wday],
                  local.tm_mday, kMonths[local.tm_mon], local.tm_year + 1900, local.tm_hour,
                  local.tm_min, local.tm_sec);
    return line;
}

/// Ends every line with CR LF and doubles leading dots, so that no line of a body ends the mail.
std::string EscapeBody(const std::string& body) {
    std::string escaped;
    char previous = '\n';
    for (const char byte : body) {
        if (byte == '.' && (previous == '\r' || previous == '\n')) {
            escaped += "..";
        } else if (byte != '\r' && byte != '\n') {
            escaped += byte;
        } else if (byte == '\r' || previous != '\r') {
            escaped += "\r\n";
        }
        previous = byte;
    }
    return escaped;
}

}  // namespace

class Smtp::Impl {
public:
    ~Impl() { Close(); }

    void SetServerAddress(const std::string& host, int port) {
        m_ServerHost = host;
        m_ServerPort = port;
    }

    bool Login(const std::string& account, const std::string& password) {
        m_Sender = account;
        if (!ConnectServer()) return Fail("Connect Failed");
        return Authenticate(account, password) || Fail("LOGIN_FAILED");
    }

    bool SendMail(const std::string& to, const std::string& subject, const std::string& body) {
        if (!SendRequest(m_Sender, to)) return Fail("REQUEST_FAILED");
        return SendHeadAndBody(m_Sender, to, subject, body) || Fail("SEND_FAILED");
    }

    void Quit() {
        Ask("QUIT");
        Close();
    }

    void Close() {
        CloseSocket(m_Socket);
        m_Received.clear();
    }

    const std::string& GetErrorString() const { return m_ErrorString; }

private:
    /// The host's first IPv4 address as dotted text; empty when it has none.
    static std::string ResolveDomainName(const std::string& host) {
        const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
        addrinfo* found = nullptr;
        if (getaddrinfo(host.c_str(), nullptr, &wanted, &found) != 0) return "";
        char dotted[INET_ADDRSTRLEN] = "";
        const auto* address = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
        inet_ntop(AF_INET, &address->sin_addr, dotted, sizeof dotted);
        freeaddrinfo(found);
        return dotted;
    }

    bool ConnectServer() {
        Close();
        m_Socket = ConnectSocket(ResolveDomainName(m_ServerHost), m_ServerPort);
        return m_Socket >= 0 && ReadReply().starts_with(kReady);
    }

    /// Only the reply to the password decides.
    bool Authenticate(const std::string& account, const std::string& password) {
        const std::string greeting = "EHLO " + account;
        if (!FitsLine(greeting, kLongestGreeting)) return false;
        Ask(greeting);
        Ask("AUTH LOGIN");
        Ask(Encoded(account.substr(0, account.rfind('@'))));
        return Ask(Encoded(password)).starts_with(kAuthenticated);
    }

    bool SendRequest(const std::string& from, const std::string& to) {
        for (const std::string& line : {"MAIL FROM:<" + from + ">", "RCPT TO:<" + to + ">"}) {
            if (!FitsLine(line, kLongestEnvelopeLine)) return false;
            if (!Ask(line).starts_with(kAccepted)) return false;
        }
        return Ask("DATA").starts_with(kAwaitingMessage);
    }

    bool SendHeadAndBody(const std::string& from, const std::string& to, const std::string& subject,
                         const std::string& body) {
        std::string head;
        for (const std::string& line :
             {DateLine(), "From:" + from, "To:" + to, "Subject:" + subject}) {
            if (!FitsLine(line, kLongestHeaderLine)) return false;
            head += line + "\r\n";
        }
        return Ask(head + "\r\n" + EscapeBody(body) + "\r\n.").starts_with(kAccepted);
    }

    /// Sends `text` and a line end. Returns the reply, which is empty when the connection is lost.
    std::string Ask(const std::string& text) {
        return SendAll(m_Socket, text + "\r\n") ? ReadReply() : "";
    }

    std::string ReadReply() {
        while (ReplyLength(m_Received) == 0) {
            const std::string more = Receive(m_Socket);
            if (more.empty() || m_Received.size() > kLongestReply) {
                Close();
                return "";
            }
            m_Received += more;
        }
        std::string reply = m_Received.substr(0, ReplyLength(m_Received));
        m_Received.erase(0, reply.size());
        return reply;
    }

    std::string Encoded(const std::string& text) const {
        std::string encoded;
        m_Base64.Encode(text.data(), static_cast<unsigned int>(text.size()), encoded);
        return encoded;
    }

    bool Fail(const char* error) {
        m_ErrorString = error;
        Close();
        return false;
    }

    Base64 m_Base64;
    std::string m_ServerHost;
    int m_ServerPort = 0;
    int m_Socket = -1;
    std::string m_Sender;
    std::string m_ErrorString;
    std::string m_Received;  ///< What has arrived and is not yet part of a whole reply.
};

Smtp::Smtp() : m_Impl(std::make_unique<Impl>()) {}

Smtp::~Smtp() = default;

void Smtp::SetServerAddress(const std::string& host, int port) {
    m_Impl->SetServerAddress(host, port);
}

bool Smtp::Login(const std::string& account, const std::string& password) {
    return m_Impl->Login(account, password);
}

bool Smtp::SendMail(const std::string& to, const std::string& subject, const std::string& body) {
    return m_Impl->SendMail(to, subject, body);
}

void Smtp::Quit() {
    m_Impl->Quit();
}

void Smtp::Close() {
    m_Impl->Close();
}

const std::string& Smtp::GetErrorString() const {
    return m_Impl->GetErrorString();
}

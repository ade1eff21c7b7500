/*
 * Runs the mail server as a child process whose standard input and output are one end of a socket
 * pair. The constructor waits on the other end for the port, and the destructor uses it to end the
 * child. Accepted mails lie as numbered files in the mailbox folder, which mails() reads anew on
 * each call.
 */
#include "support/MailServer.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include <sys/socket.h>
#include <sys/time.h>

#include "Common/Socket.h"
#include "engine/base/Files.h"

namespace {

/// Python and its mail library start in well under a second.
constexpr timeval kStartingTime{.tv_sec = 10};

/// Removes the text up to and including `separator`, and returns what stood before it.
std::string takeUntil(std::string& text, const std::string& separator) {
    // Without the separator, the whole text is taken and nothing is left.
    std::string taken = text.substr(0, text.find(separator));
    text.erase(0, taken.size() + separator.size());
    return taken;
}

}  // namespace

MailServer::MailServer(const std::string& user, const std::string& password) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        throw std::runtime_error("no channel to the mail server");
    }
    channel_ = ends[0];
    try {
        process_.emplace(std::vector<std::string>{PELMORANK_PYTHON, PELMORANK_MAIL_SERVER,
                                                  mailbox_.path(), user, password},
                         ChildStreams{.input = ends[1], .output = ends[1]});
    } catch (const std::system_error& error) {
        CloseSocket(ends[1]);
        CloseSocket(channel_);
        throw std::runtime_error(std::string("the mail server did not start: ") + error.what());
    }
    // With the child alone holding this end, its early exit shows as the end of the stream rather
    // than as a long silence.
    CloseSocket(ends[1]);

    setsockopt(channel_, SOL_SOCKET, SO_RCVTIMEO, &kStartingTime, sizeof kStartingTime);
    // Its first line is the port, once it listens.
    port_ = std::atoi(Receive(channel_).c_str());
    if (port_ <= 0) {
        process_.reset();
        // The destructor does not run for a constructor that throws, so the channel is closed
        // here.
        CloseSocket(channel_);
        throw std::runtime_error(
            "the mail server did not start: it gave no port (it needs python3-aiosmtpd, and says "
            "what else went wrong above)");
    }
}

MailServer::~MailServer() {
    // The server ends when its input does.
    shutdown(channel_, SHUT_WR);
    process_->wait();
    CloseSocket(channel_);
}

std::vector<MailServer::Mail> MailServer::mails() const {
    std::vector<Mail> mails;
    // The files are named 0, 1, 2 and so on; after two mails "2" is tried, and the first missing
    // number ends the loop.
    while (auto text = engine::files::read(mailbox_.path() + std::to_string(mails.size()))) {
        // Braces evaluate their members in order, so each call cuts its part off the front and the
        // body is what remains. The head gets back the line end that went with the separator.
        mails.push_back({.from = takeUntil(*text, "\n"),
                         .to = takeUntil(*text, "\n"),
                         .head = takeUntil(*text, "\r\n\r\n") + "\r\n",
                         .body = *text});
    }
    return mails;
}

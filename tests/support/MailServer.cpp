#include "support/MailServer.h"

#include <csignal>
#include <stdexcept>

#include <spawn.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Common/Socket.h"
#include "engine/base/Files.h"

namespace {

/// Python and its mail library start in well under a second.
constexpr timeval kStartingTime{.tv_sec = 10};

/// Removes the text up to and including `separator`, and returns what stood before it.
std::string takeUntil(std::string& text, const std::string& separator) {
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

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const char* arguments[] = {PELMORANK_PYTHON, PELMORANK_MAIL_SERVER, mailbox_.path().c_str(),
                               user.c_str(),     password.c_str(),      nullptr};
    posix_spawn(&process_, arguments[0], &actions, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    CloseSocket(ends[1]);

    setsockopt(channel_, SOL_SOCKET, SO_RCVTIMEO, &kStartingTime, sizeof kStartingTime);
    const std::string announcement = Receive(channel_);
    if (announcement.empty()) {
        kill(process_, SIGKILL);
        waitpid(process_, nullptr, 0);
        CloseSocket(channel_);
        throw std::runtime_error("the mail server did not start: it needs python3-aiosmtpd");
    }
    port_ = std::stoi(announcement);
}

MailServer::~MailServer() {
    shutdown(channel_, SHUT_WR);
    waitpid(process_, nullptr, 0);
    CloseSocket(channel_);
}

std::vector<MailServer::Mail> MailServer::mails() const {
    std::vector<Mail> mails;
    while (auto text = engine::files::read(mailbox_.path() + std::to_string(mails.size()))) {
        mails.push_back({.from = takeUntil(*text, "\n"),
                         .to = takeUntil(*text, "\n"),
                         .head = takeUntil(*text, "\r\n\r\n") + "\r\n",
                         .body = *text});
    }
    return mails;
}

#include "ScriptedPeer.h"

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include "Common/Socket.h"
#include "Common/StringHelper.h"

namespace {

constexpr int kPauseMicroseconds = 20'000;
/// How long the peer waits for the client to call or to say its next line before it hangs up,
/// so that a test whose client is silent fails instead of waiting for ever.
constexpr int kPatienceSeconds = 30;

/// The client that calls within the peer's patience, or -1.
int acceptInTime(int listener) {
    pollfd waiting{.fd = listener, .events = POLLIN};
    if (poll(&waiting, 1, kPatienceSeconds * 1000) != 1) return -1;
    const int client = accept(listener, nullptr, nullptr);
    const timeval patience{.tv_sec = kPatienceSeconds};
    if (client >= 0) setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    return client;
}

void sendInParts(int client, const std::string& reply) {
    std::vector<std::string> parts;
    StringHelper::Split(reply, "|", parts);
    for (const std::string& part : parts) {
        if (&part != &parts.front()) usleep(kPauseMicroseconds);
        SendAll(client, part);
    }
}

}  // namespace

ScriptedPeer::ScriptedPeer(std::vector<std::string> replies)
    : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in loopback{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* address = reinterpret_cast<sockaddr*>(&loopback);
    socklen_t size = sizeof loopback;
    // Each call sets errno only when it fails, and the first that fails is the reason.
    if (listener_ < 0 || bind(listener_, address, size) != 0 || listen(listener_, 1) != 0 ||
        getsockname(listener_, address, &size) != 0) {
        const int reason = errno;
        CloseSocket(listener_);
        throw std::system_error(reason, std::generic_category(),
                                "the scripted mail peer cannot listen on loopback");
    }
    port_ = ntohs(loopback.sin_port);
    try {
        thread_ = std::thread([this, replies = std::move(replies)] {
            int client = acceptInTime(listener_);
            if (client >= 0) play(client, replies);
            CloseSocket(client);
        });
    } catch (const std::system_error& error) {
        CloseSocket(listener_);
        throw std::runtime_error(std::string("the scripted mail peer did not start: ") +
                                 error.what());
    }
}

ScriptedPeer::~ScriptedPeer() {
    shutdown(listener_, SHUT_RDWR);
    heard();
    CloseSocket(listener_);
}

const std::string& ScriptedPeer::heard() {
    if (thread_.joinable()) thread_.join();
    return heard_;
}

void ScriptedPeer::play(int client, const std::vector<std::string>& replies) {
    std::string awaited;
    for (const std::string& reply : replies) {
        if (!awaited.empty() && !listenUntil(client, awaited)) return;
        sendInParts(client, reply);
        awaited = reply.starts_with("354") ? "\r\n.\r\n" : "\r\n";
    }
}

bool ScriptedPeer::listenUntil(int client, const std::string& ending) {
    do {
        const std::string more = Receive(client);
        if (more.empty()) return false;
        heard_ += more;
    } while (!heard_.ends_with(ending));
    return true;
}

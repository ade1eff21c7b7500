/*
 * Wraps blocking IPv4 stream sockets as plain descriptors, with -1 standing for no connection.
 * `ConnectSocket` gives the descriptor that `SendAll` and `Receive` work on, and `CloseSocket`
 * ends its use.
 */
#include "Common/Socket.h"

#include <cerrno>
#include <cstdint>
#include <utility>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr size_t kReceiveSize = 1024;

/// Repeats a system call for as long as signals interrupt it.
ssize_t Uninterrupted(auto call) {
    ssize_t result = call();
    while (result < 0 && errno == EINTR) result = call();
    return result;
}

}  // namespace

int ConnectSocket(const std::string& address, int port) {
    sockaddr_in peer{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    // The cast above would turn 65536 into port 0, so a number outside 0 to 65535 is refused
    // before a socket is opened.
    if (!std::in_range<uint16_t>(port)) return -1;
    if (inet_pton(AF_INET, address.c_str(), &peer.sin_addr) != 1) return -1;

    int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const auto connectToPeer = [&] {
        return connect(descriptor, reinterpret_cast<const sockaddr*>(&peer), sizeof peer);
    };
    // `CloseSocket` also writes -1 into `descriptor`, which makes the return below report the
    // failure.
    if (Uninterrupted(connectToPeer) != 0) CloseSocket(descriptor);
    return descriptor;
}

bool SendAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        // `send` may take only part: if 4 of 10 bytes go out, the next round sends the other 6.
        const ssize_t sent =
            Uninterrupted([&] { return send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); });
        if (sent <= 0) return false;
        bytes.remove_prefix(sent);
    }
    return true;
}

std::string Receive(int socket) {
    char buffer[kReceiveSize];
    const ssize_t count = Uninterrupted([&] { return recv(socket, buffer, sizeof buffer, 0); });
    return count > 0 ? std::string(buffer, count) : std::string();
}

void CloseSocket(int& socket) {
    if (socket >= 0) close(socket);
    socket = -1;
}

bool hasError() {
    return errno != EINPROGRESS && errno != EAGAIN;
}

#pragma once

#include <string>
#include <string_view>

/// A TCP socket connected to a dotted IPv4 address, or -1.
int ConnectSocket(const std::string& address, int port);

/// Sends every byte. A peer that has hung up gives false and raises no SIGPIPE.
bool SendAll(int socket, std::string_view bytes);

/// Waits for the next bytes; empty when the connection has ended or failed.
std::string Receive(int socket);

/// Closes the descriptor and sets it to -1.
void CloseSocket(int& socket);

/// Whether this thread's last error code is a real failure rather than "not finished yet".
bool hasError();

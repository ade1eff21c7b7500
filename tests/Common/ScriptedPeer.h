#pragma once

#include <string>
#include <thread>
#include <vector>

/// Plays the server's side of one SMTP connection from a script, however wrong that is.
class ScriptedPeer {
public:
    /// The first reply is the greeting. Each later one is sent when a line has arrived, or a whole
    /// message after a "354". A "|" splits a reply into parts that are sent with a pause between.
    /// After the last reply the peer hangs up; so it does when the client keeps it waiting for
    /// seconds.
    explicit ScriptedPeer(std::vector<std::string> replies);
    ~ScriptedPeer();

    int port() const { return port_; }

    /// Waits for the end of the script or of the connection, and returns all the client said.
    const std::string& heard();

private:
    void play(int client, const std::vector<std::string>& replies);
    bool listenUntil(int client, const std::string& ending);

    int listener_ = -1;
    int port_ = 0;
    std::string heard_;
    std::thread thread_;
};

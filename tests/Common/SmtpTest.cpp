/*
 * Tests the mail client against two kinds of server. MailServer shows that a mail arrives intact
 * and that accounts are checked, while ScriptedPeer plays fixed replies, so that a test can spoil
 * one step or compare the exact bytes sent. Most tests go through deliver(), which logs in, sends
 * and gives the outcome as one string. What the peer heard is read after the client has quit or
 * closed, since heard() waits for the conversation to end.
 */
#include <csignal>
#include <ctime>

#include <gtest/gtest.h>
#include <unistd.h>

#include "Common/Smtp.h"
#include "ScriptedPeer.h"
#include "engine/base/Clock.h"
#include "support/MailServer.h"

namespace {

using Script = std::vector<std::string>;

/// The replies of a dialogue that goes well, from the greeting to the one to QUIT.
const Script kWilling = {"220 hi\r\n", "250 ok\r\n", "334 u\r\n",  "334 p\r\n",  "235 ok\r\n",
                         "250 ok\r\n", "250 ok\r\n", "354 go\r\n", "250 ok\r\n", "221 bye\r\n"};

// The defaults make a mail that goes through, so a test names just the field it is about.
struct Mail {
    std::string account = "amy@example.org";
    std::string to = "studio@example.org";
    std::string subject = "Hello";
    std::string body = "text";
};

/// Logs in and sends; returns "sent", or the error text.
std::string deliver(Smtp& smtp, int port, const Mail& mail = {}) {
    smtp.SetServerAddress(MailServer::kHost, port);
    // A failed login skips SendMail, so the error text is the one that the login left. The text is
    // asked for only on failure, because an old one outlives a later success.
    const bool sent =
        smtp.Login(mail.account, "secret") && smtp.SendMail(mail.to, mail.subject, mail.body);
    return sent ? "sent" : smtp.GetErrorString();
}

}  // namespace

TEST(Smtp, ARealServerGetsTheMailIntactWhateverItsLinesStartWith) {
    const MailServer server("amy", "secret");
    const std::string gbk = "\xB7\xB4\xC0\xA1";  // 反馈
    Smtp smtp;

    // Unless lines that start with a dot are escaped, the lone dot would end the message and RSET
    // would be taken for a command. Bare \r and bare \n both arrive as \r\n, so "two\r.\rend."
    // becomes three lines, and one more line end follows the body.
    EXPECT_EQ(deliver(smtp, server.port(),
                      {.subject = gbk, .body = ".\r\nRSET\n.\n..two\r.\rend.\r\n\n" + gbk}),
              "sent");
    // A second mail goes out on the same login, and an empty body is accepted.
    EXPECT_TRUE(smtp.SendMail("other@example.org", "Again", ""));
    smtp.Quit();

    const auto mails = server.mails();
    ASSERT_EQ(mails.size(), 2u);
    EXPECT_EQ(mails[0].from, "amy@example.org");
    EXPECT_EQ(mails[0].to, "studio@example.org");
    EXPECT_TRUE(mails[0].head.ends_with("Subject:" + gbk + "\r\n"));
    EXPECT_EQ(mails[0].body, ".\r\nRSET\r\n.\r\n..two\r\n.\r\nend.\r\n\r\n" + gbk + "\r\n");
    EXPECT_EQ(mails[1].to, "other@example.org");
}

TEST(Smtp, AnotherAccountCanFollowOneThatARealServerRefused) {
    const MailServer server("amy", "secret");
    Smtp smtp;

    EXPECT_EQ(deliver(smtp, server.port(), {.account = "bob@example.org"}), "LOGIN_FAILED");
    EXPECT_EQ(deliver(smtp, server.port()), "sent");
    EXPECT_EQ(smtp.GetErrorString(), "LOGIN_FAILED");
    EXPECT_EQ(server.mails().size(), 1u);
}

TEST(Smtp, SaysExactlyTheExpectedLines) {
    // Years count from 1900, so 115 is 2015, and the month left at zero is January. The single
    // digits show that the Date line does not pad the time: 9:3:7.
    std::tm morning{.tm_sec = 7, .tm_min = 3, .tm_hour = 9, .tm_mday = 5, .tm_year = 115};
    morning.tm_isdst = -1;
    engine::clock::set(static_cast<double>(std::mktime(&morning)));
    ScriptedPeer peer(kWilling);
    Smtp smtp;

    EXPECT_EQ(deliver(smtp, peer.port(), {.account = "a@b@c.org", .body = "text\r\n"}), "sent");
    smtp.Quit();
    EXPECT_EQ(peer.heard(),
              "EHLO a@b@c.org\r\nAUTH LOGIN\r\nYUBi\r\nc2VjcmV0\r\n"
              "MAIL FROM:<a@b@c.org>\r\nRCPT TO:<studio@example.org>\r\nDATA\r\n"
              "Date:Mon, 5 Jan 2015 9:3:7 +0800\r\nFrom:a@b@c.org\r\nTo:studio@example.org\r\n"
              "Subject:Hello\r\n\r\ntext\r\n\r\n.\r\nQUIT\r\n");
}

TEST(Smtp, ReadsRepliesThatAreLongOrArriveInParts) {
    Script script = kWilling;
    // A reply goes on while its code is followed by "-". These scripts cut the code itself and the
    // final line end in two, exceed 5000 characters in one line, end with a bare "250" and end
    // with \n alone.
    script[0] = "2|20-first\r\n|220|-second\r\n220 last\r|\n";
    script[1] = "250-" + std::string(5000, 'x') + "\r\n|250-AUTH LOGIN\r\n|250\r\n";
    script[4] = "23|5 ok\n";
    ScriptedPeer peer(script);
    Smtp smtp;

    EXPECT_EQ(deliver(smtp, peer.port()), "sent");
}

TEST(Smtp, AWrongReplyFailsItsStepAndEndsTheConnection) {
    // The number is the index of the reply in kWilling that is replaced: 0 is the greeting, 4
    // answers the password, 5 the sender, 6 the recipient, 7 DATA and 8 the message. At step 7
    // even a 250 is wrong, since only 354 invites the message.
    const std::tuple<int, std::string, std::string> cases[] = {
        {0, "554 go away\r\n", "Connect Failed"},
        {0, "22\r\n", "Connect Failed"},
        {0, "220 " + std::string(200'000, 'x'), "Connect Failed"},
        {4, "535 wrong\r\n", "LOGIN_FAILED"},
        {5, "550 no\r\n", "REQUEST_FAILED"},
        {6, "550 no\r\n", "REQUEST_FAILED"},
        {7, "250 ok\r\n", "REQUEST_FAILED"},
        {8, "552 too big\r\n", "SEND_FAILED"},
    };
    for (const auto& [step, reply, error] : cases) {
        Script script = kWilling;
        script[step] = reply;
        ScriptedPeer peer(script);
        Smtp smtp;
        EXPECT_EQ(deliver(smtp, peer.port()), error) << step;
        // The failure has already closed the connection, so this must not send a QUIT.
        smtp.Quit();
        EXPECT_FALSE(peer.heard().ends_with("QUIT\r\n")) << step;
    }
}

TEST(Smtp, SurvivesAPeerThatHangsUpAtAnyStep) {
    // The index is the number of replies given before the peer hangs up: with 0 even the greeting
    // is missing, and with 8 the message gets no answer.
    const char* const errors[] = {"Connect Failed", "LOGIN_FAILED",   "LOGIN_FAILED",
                                  "LOGIN_FAILED",   "LOGIN_FAILED",   "REQUEST_FAILED",
                                  "REQUEST_FAILED", "REQUEST_FAILED", "SEND_FAILED"};
    // Too large for the socket's buffers, so that sending meets the closed connection.
    const Mail mail{.body = std::string(8'000'000, 'x')};
    for (size_t replies = 0; replies < std::size(errors); ++replies) {
        ScriptedPeer peer(Script(kWilling.begin(), kWilling.begin() + replies));
        Smtp smtp;
        EXPECT_EQ(deliver(smtp, peer.port(), mail), errors[replies]) << replies;
    }
}

TEST(Smtp, FinishesALargeMailThoughSignalsCutItsCallsShort) {
    // The flags stay zero, so SA_RESTART is not set and a blocking socket call that the signal
    // interrupts can fail with EINTR instead of resuming.
    struct sigaction withoutRestart {};
    withoutRestart.sa_handler = [](int) {};
    sigaction(SIGUSR1, &withoutRestart, nullptr);
    // NOLINTNEXTLINE(bugprone-string-constructor): it has to take many calls to send.
    const Mail mail{.body = std::string(16'000'000, 'x')};
    ScriptedPeer peer(kWilling);
    // The thread id is captured while the lambda is made, on the test's own thread, so the signals
    // hit the thread that sends. The jthread stops and joins when the test ends.
    const std::jthread interrupter([sender = pthread_self()](const std::stop_token& stop) {
        for (; !stop.stop_requested(); usleep(200)) pthread_kill(sender, SIGUSR1);
    });
    Smtp smtp;

    EXPECT_EQ(deliver(smtp, peer.port(), mail), "sent");
    // The peer still waits for a line before its last reply. Closing ends that wait, so heard()
    // need not sit out the peer's patience.
    smtp.Close();
    EXPECT_TRUE(peer.heard().ends_with("\r\n\r\n" + mail.body + "\r\n.\r\n"));
}

TEST(Smtp, AnAddressOrSubjectThatWouldBreakItsLineIsNeverSent) {
    // Each refused field carries EVIL, so one search shows that nothing of it went out. The
    // recipient's limit lies between 243 characters, which are sent, and 4 + 240 = 244, which are
    // refused.
    const std::pair<Mail, std::string> cases[] = {
        {{.account = "a@b\r\nEVIL"}, "LOGIN_FAILED"},
        {{.account = "a@EVIL" + std::string(1100, 'x')}, "LOGIN_FAILED"},
        {{.to = "a@b>\nEVIL"}, "REQUEST_FAILED"},
        {{.to = "EVIL" + std::string(240, 'x')}, "REQUEST_FAILED"},
        {{.to = std::string(243, 'x')}, "sent"},
        {{.subject = "hi\rEVIL"}, "SEND_FAILED"},
        {{.subject = "EVIL" + std::string(1000, 'x')}, "SEND_FAILED"},
    };
    for (const auto& [mail, outcome] : cases) {
        ScriptedPeer peer(kWilling);
        Smtp smtp;
        EXPECT_EQ(deliver(smtp, peer.port(), mail), outcome);
        smtp.Close();
        EXPECT_EQ(peer.heard().find("EVIL"), std::string::npos) << peer.heard();
    }
}

TEST(Smtp, FailsWithoutAServer) {
    Smtp smtp;
    EXPECT_FALSE(smtp.SendMail("studio@example.org", "Hello", "text"));
    EXPECT_EQ(smtp.GetErrorString(), "REQUEST_FAILED");

    // The temporary peer is destroyed at the end of this statement, which leaves a port that
    // nobody listens on.
    const int closedPort = ScriptedPeer(kWilling).port();
    EXPECT_EQ(deliver(smtp, closedPort), "Connect Failed");

    const ScriptedPeer peer(kWilling);
    smtp.SetServerAddress("", peer.port());
    EXPECT_FALSE(smtp.Login("amy@example.org", "secret"));
}

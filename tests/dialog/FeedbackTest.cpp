/*
 * Sends feedback through the game's own window to mail servers on this machine and checks the
 * mails, the messages shown and the log. The fixture writes the settings, opens the window, types
 * and presses send. The mail goes out on a thread of its own, so the tests let game time and real
 * time pass together until the expected message shows. One kind of server takes mails; the other
 * stays silent and counts its callers, which stands for an account that fails.
 */
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <optional>
#include <system_error>
#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include "dialog/FeedbackSettings.h"
#include "dialog/UiFeedback.h"
#include "engine/base/Files.h"
#include "harness/GameSession.h"
#include "harness/TempDir.h"
#include "services/PF.h"
#include "support/LogCapture.h"
#include "support/LoneUser.h"
#include "support/MailServer.h"

using namespace std::chrono_literals;
using testing::HasSubstr;

namespace {

constexpr const char* kPassword = "open sesame";
constexpr const char* kSecondPassword = "swordfish";
// A setting is a value between two copies of its bracketed key, the same form in which one test
// adds a subject.
constexpr const char* kRecipient = "[recipient]studio@example.org[recipient]\n";

/// A server that never says a word: a caller waits until it hangs up.
class MuteServer {
public:
    // No port is given, so the system picks a free one and getsockname reads it back. Callers can
    // connect as soon as the socket listens, before anybody accepts them, and then wait for a
    // greeting.
    MuteServer() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* const plain = reinterpret_cast<sockaddr*>(&address);
        // Both calls return 0 on success and -1 on failure, so the sum is 0 only if both worked.
        EXPECT_EQ(bind(socket_, plain, size) + listen(socket_, 8), 0);
        getsockname(socket_, plain, &size);
        port = ntohs(address.sin_port);
    }
    ~MuteServer() { close(socket_); }

    // Lets go of one waiting caller at most. The socket does not block, so accept fails at once
    // when nobody waits and the game loop can call this at each step.
    void hangUp() {
        const int caller = accept(socket_, nullptr, nullptr);
        if (caller < 0) return;
        close(caller);
        ++calls;
    }

    int port = 0;
    // Counts callers that were hung up on, not those still waiting.
    int calls = 0;

private:
    int socket_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
};

// Writes the keys of one account; number "1" gives server1, port1 and user1. The password is not
// among them, as the fixture puts it in the environment.
std::string account(const std::string& number, int port, const std::string& user) {
    return PF::create_key("server" + number, MailServer::kHost) +
           PF::create_key("port" + number, port) +
           PF::create_key("user" + number, user + "@example.org");
}

class Feedback : public testing::Test {
protected:
    Feedback() {
        // Overwriting keeps a value from the tester's own shell from getting into the test.
        setenv("PELMORANK_MAIL_PASSWORD1", kPassword, /*overwrite=*/1);
        setenv("PELMORANK_MAIL_PASSWORD2", kSecondPassword, /*overwrite=*/1);
        game.loadGame();
        game.scene();
    }

    void open(const std::string& settings) {
        // With empty settings no file is written, so that the window can be tried without one.
        if (!settings.empty()) PF::save_string(FeedbackSettings::kFile, settings);
        UiBaseWindow::CreateAndShow<UiFeedback>();
        game.run(0.5);
    }

    engine::TextField& field() { return *game.find<engine::TextField>(); }

    // Typing adds to what the field holds. An empty text therefore sends again what was kept
    // there, and a test that wants a fresh text clears the field first.
    void send(std::string_view text) {
        game.tap(&field());
        game.type(text);
        game.tapNamed("btnSend");
    }

    /// Lets game time and real time pass, with the mute server hanging up on every caller.
    bool waitUntil(const std::function<bool()>& done) {
        // The limit is in real time, because the mail thread does not follow the game's clock. The
        // short sleep gives that thread a chance to run between steps.
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            mute.hangUp();
            game.step();
            std::this_thread::sleep_for(1ms);
        }
        // Asked once more, so a condition that comes true right at the deadline still counts.
        return done();
    }

    bool waitFor(std::string_view message) {
        return waitUntil([&] { return game.shows(message); });
    }

    void TearDown() override {
        // What the game logged tells why a mail did not go.
        if (HasFailure()) std::printf("The game's log:\n%s", gameLog.text().c_str());
    }

    GameSession game;
    MuteServer mute;
    /// Made after the session, which passes on only the lines about assets.
    const LogCapture gameLog;
};

}  // namespace

TEST_F(Feedback, TypedTextArrivesIntactAndNoSettingIsLogged) {
    const MailServer server("first", kPassword);
    // Starts a new log just before the window opens. The single line expected at the end shows
    // that no setting was written to it.
    const LogCapture log;
    open(kRecipient + account("1", server.port(), "first") + account("2", mute.port, "second"));
    // In the mail protocol a line with a lone dot ends the message and a leading dot is doubled on
    // the way. These lines, and one that looks like a command, must still arrive as typed.
    send("Level 7 is hard 难\n.\nQUIT\n..and fun");
    ASSERT_TRUE(waitFor("txtSucceededToSend"));
    EXPECT_EQ(field().text(), "");

    const auto mails = server.mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].from, "first@example.org");
    EXPECT_EQ(mails[0].to, "studio@example.org");
    EXPECT_THAT(mails[0].head, HasSubstr("\xa1\xb6Pelmorank\xa1\xb7\xcd\xe6\xbc\xd2"));
    EXPECT_EQ(mails[0].body,
              "Level 7 is hard 难\r\n.\r\nQUIT\r\n..and fun\r\n"
              "\r\n---------------------------------\r\nAdditional \r\n\r\n\r\n\r\n");
    // Once the first account has taken the mail, the second must not be called.
    EXPECT_EQ(mute.calls, 0);
    EXPECT_EQ(log.text(), "发送成功！\n");
}

TEST_F(Feedback, SecondAccountTakesOverFromADeadFirst) {
    const MailServer server("second", kSecondPassword);
    open(kRecipient + account("1", mute.port, "first") + account("2", server.port(), "second") +
         "[subject]From the game[subject]");
    send("很好玩");  // Nine bytes are enough.
    ASSERT_TRUE(waitFor("txtSucceededToSend"));
    // One failed call to the first account is enough to move on to the second.
    EXPECT_EQ(mute.calls, 1);
    ASSERT_EQ(server.mails().size(), 1u);
    EXPECT_EQ(server.mails()[0].from, "second@example.org");
    EXPECT_THAT(server.mails()[0].head, HasSubstr("From the game\r\n"));
}

TEST_F(Feedback, HoldsTheWindowThroughTwoPassesThenKeepsTheTextForAnotherTry) {
    open(kRecipient + account("1", mute.port, "first") + account("2", mute.port, "second"));
    send("Is anyone there?");
    // Pressed while the mail is under way, neither button may do anything. Nobody hangs up during
    // this second of game time, so the first call is still waiting.
    game.tapNamed("btnSend");
    game.tapNamed("btnClose");
    game.run(1);
    ASSERT_TRUE(game.shows("btnClose"));
    EXPECT_FALSE(game.shows("txtFailedToSend"));

    ASSERT_TRUE(waitFor("txtFailedToSend"));
    // Two accounts tried in two passes make four calls.
    EXPECT_EQ(mute.calls, 4);
    EXPECT_EQ(field().text(), "Is anyone there?");

    // Waits until the old message is gone; otherwise the next wait would be satisfied by it at
    // once.
    game.run(1.5);
    send("");
    ASSERT_TRUE(waitFor("txtFailedToSend"));
    // Sending the kept text again costs another four calls, so the pressed buttons started no
    // extra send.
    EXPECT_EQ(mute.calls, 8);
    game.tapNamed("btnClose");
    game.run(0.5);
    EXPECT_FALSE(game.shows("btnClose"));
}

TEST_F(Feedback, FailsAndContactsNobodyWithoutItsSettings) {
    EXPECT_TRUE(FeedbackSettings::Load().senders.empty());
    // The first case has no settings at all, the second an account but nobody to write to. Both
    // must fail before a server is called.
    for (const std::string& settings : {std::string(), account("1", mute.port, "no_recipient")}) {
        open(settings);
        send("Is anyone there?");
        ASSERT_TRUE(waitFor("txtFailedToSend"));
        game.run(1.5);
    }
    EXPECT_EQ(mute.calls, 0);
}

TEST_F(Feedback, RefusesShortAndRudeTextsWithAMessageThatPasses) {
    // Eight bytes are too short, while the nine of an earlier test pass. "viagra" is also short
    // but gets the other message, so words are checked before length; the capitals show that case
    // matters, and the last text that the word is found inside a longer one.
    const std::pair<const char*, const char*> refusals[] = {
        {"", "txtCantSendEmptyMessage"},           {"12345678", "txtCantSendEmptyMessage"},
        {"VIAGRA", "txtCantSendEmptyMessage"},     {"viagra", "txtSensitiveWord"},
        {"buycheapviagranow", "txtSensitiveWord"},
    };
    open(kRecipient + account("1", mute.port, "first"));
    for (const auto& [text, message] : refusals) {
        SCOPED_TRACE(text);
        field().setText("");
        send(text);
        // The message must still show after 1.3 seconds and be gone by 1.5.
        game.run(1.3);
        EXPECT_TRUE(game.shows(message));
        game.run(0.2);
        EXPECT_FALSE(game.shows(message));
    }
    // A caller is counted only when hung up on, so this has to come before the count is read.
    mute.hangUp();
    EXPECT_EQ(mute.calls, 0);
}

TEST_F(Feedback, MailStillGoesOutWhenItsSenderIsDestroyedMidway) {
    const MailServer server("second", kPassword);
    {
        const auto sender = std::make_unique<CtrlSendMessage>();
        // The silent server comes first and nobody hangs up inside this block, so the mail is
        // still unsent when the sender is destroyed. The second account then has to deliver it.
        sender->SetSenderMailInfoList(
            {{MailServer::kHost, mute.port, "first@example.org", ""},
             {MailServer::kHost, server.port(), "second@example.org", kPassword}});
        sender->SetMailDestination("studio@example.org");
        sender->SetContents("Last words");
        sender->m_OnFinish = [] { ADD_FAILURE() << "the sender is gone"; };
        sender->Send();
    }
    // Atomic because the log line can come from the mail thread while the test reads the flag.
    std::atomic<bool> ended = false;
    // Any log line is taken as the end of the sending. The earlier sink is put back before the
    // flag goes out of scope, since the temporary one refers to it.
    const engine::LogSink quiet = engine::setLogSink([&](std::string_view) { ended = true; });
    EXPECT_TRUE(waitUntil([&] { return ended.load(); }));
    engine::setLogSink(quiet);
    // Gives a late call to m_OnFinish time to show up as a failure.
    game.run(0.5);
    ASSERT_EQ(server.mails().size(), 1u);
    EXPECT_THAT(server.mails()[0].body, HasSubstr("Last words"));
}

// A send that cannot have a thread of its own fails as one that no account took, and says why.
TEST_F(Feedback, FailsSayingWhyWhenNoThreadCanStart) {
    if (!LoneUser::isPossible()) GTEST_SKIP() << "taking on a user of its own needs root";
    const LoneUser user;
    const TempDir output;
    open(kRecipient + account("1", mute.port, "first"));
    // The change of user stays within a child process, so later tests are not affected. The child
    // reports through its exit status and its output file.
    ChildProcess confined(
        [&] {
            const LogCapture log;
            user.become(false);
            send("Is anyone there?");
            const bool failed = waitFor("txtFailedToSend");
            std::printf("%s", log.text().c_str());
            return failed && mute.calls == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
        },
        {.outputFile = output.path() + "log", .errorToOutput = true});
    // Twice the 30 seconds that the child itself waits for the message, so a slow failure still
    // ends with its own log. No status at all counts as a failure too.
    const std::optional<int> status = waitAtMost(confined, std::chrono::seconds(60));
    const std::string log = engine::files::read(output.path() + "log").value_or("");
    ASSERT_TRUE(status && ChildProcess::succeeded(*status)) << log;
    EXPECT_THAT(log, HasSubstr("the mail cannot be sent: its thread did not start: Resource "
                               "temporarily unavailable\n"));
}

// Whatever stops its thread from starting, the send fails in the same way, and says why.
TEST_F(Feedback, FailsSayingWhyWhenItsThreadDoesNotStartForWhateverReason) {
    // Remembers the real starter when it is made and puts it back when the test ends, even if an
    // assertion leaves early.
    struct PutBack {
        ~PutBack() { CtrlSendMessage::s_StartThread = start; }
        CtrlSendMessage::ThreadStart start = CtrlSendMessage::s_StartThread;
    } const realStart;
    const struct {
        CtrlSendMessage::ThreadStart start;
        const char* why;
    } failures[] = {
        {[](std::function<void()>) { throw std::bad_alloc(); }, "std::bad_alloc"},
        {[](std::function<void()>) {
             // A system_error joins the given text and the meaning of its code, which makes the
             // longer reason expected below.
             throw std::system_error(EAGAIN, std::generic_category(), "no room");
         },
         "no room: Resource temporarily unavailable"},
    };
    open(kRecipient + account("1", mute.port, "first"));
    for (const auto& [start, why] : failures) {
        SCOPED_TRACE(why);
        const LogCapture log;
        CtrlSendMessage::s_StartThread = start;
        send("Is anyone there?");
        // Put back right after the press, so the replacement is in force for this one send.
        CtrlSendMessage::s_StartThread = realStart.start;
        ASSERT_TRUE(waitFor("txtFailedToSend"));
        EXPECT_EQ(field().text(), "Is anyone there?");
        EXPECT_EQ(log.text(),
                  "the mail cannot be sent: its thread did not start: " + std::string(why) + "\n");
        // The failed text stays in the field, so it is cleared for the next round, and the wait
        // lets the old message go.
        field().setText("");
        game.run(1.5);
    }
    EXPECT_EQ(mute.calls, 0);
}

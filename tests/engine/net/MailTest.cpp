/*
 * Sends mail to a test server on this machine and checks both the report that the client gives and
 * the message that the server received. A send runs in the background and its callback comes while
 * the test pumps, so the fixture's Send pumps until the report is in. What the server saw of the
 * envelope, the encryption and the login is read from X- lines in its record, after AwaitMessages.
 */
#include "engine/net/Mail.h"

#include "engine/base/Background.h"
#include "engine/base/PerRun.h"
#include "engine/base/text/Text.h"
#include "support/SmtpTestServer.h"
#include "support/TestServer.h"

#include <thread>

using namespace Engine;
using namespace Testing;
using namespace std::chrono_literals;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

namespace {

class MailTest : public testing::Test {
protected:
    // GoogleTest leaves out the test body once SetUp has skipped, so no test here has to ask for
    // the server again.
    void SetUp() override {
        if (!SmtpTestServer::IsAvailable())
            GTEST_SKIP() << "/usr/bin/python3 with aiosmtpd is missing (Debian's python3-aiosmtpd)";
    }

    // Background work is stopped before the per-run state is reset, so that none of it runs on
    // into the reset. The clients and servers of a test are locals of its body and already gone by
    // now.
    ~MailTest() override {
        Background::Shutdown();
        ResetPerRunState();
    }

    /// Sends and waits for the report, which must not come inside `Send`.
    MailReport Send(MailClient& client, MailMessage message) {
        std::optional<MailReport> report;
        client.Send(std::move(message), [&](const MailReport& ended) { report = ended; });
        EXPECT_FALSE(report);
        EXPECT_TRUE(PumpUntil([&] { return report.has_value(); }));
        EXPECT_FALSE(client.IsSending());
        // If no report came, the EXPECT above has failed and a default report is returned, rather
        // than reading an empty optional.
        return report.value_or(MailReport{});
    }

    static MailMessage Message() {
        return {.from = "site@example.com", .to = {"sales@example.com"}, .subject = "Visit", .body = "Hello"};
    }

    // TLS has to be switched off by hand, since it is on by default.
    static MailServer PlainServer(const SmtpTestServer& server) {
        return {.host = "127.0.0.1", .port = server.Port(), .useTls = false};
    }
};

TEST_F(MailTest, DeliversRecipientsHeadersBodyAndAttachments) {
    const SmtpTestServer server({});
    MailClient client;
    client.server = PlainServer(server);
    // A line with a lone dot ends a message in SMTP, so the client has to escape it on the way.
    // The attachment holds a zero byte and 0xFF to show that content is sent as bytes and not as
    // text.
    MailMessage message{
        .from = "site@example.com",
        .to = {"sales@example.com", "desk@example.com"},
        .cc = {"manager@example.com"},
        .bcc = {"archive@example.com"},
        .subject = "Visite du T3 — étage 2",
        .body = "Bonjour,\nje souhaite visiter.\n.\nMerci",
        .attachments = {{.name = "plan.pdf", .content = Bytes{0x00, 0xFF, '%'}, .mediaType = "application/pdf"}}};
    const MailReport report = Send(client, message);
    EXPECT_EQ(report.outcome, MailOutcome::Sent) << report.error;

    // The client's report does not say that the server's record is ready to read, so wait for it
    // first.
    ASSERT_TRUE(server.AwaitMessages(1));
    const std::string received = server.Messages().front();
    EXPECT_THAT(received, AllOf(HasSubstr("X-Envelope-From: site@example.com\r\n"),
                                HasSubstr("X-Envelope-To: sales@example.com, desk@example.com, manager@example.com, "
                                          "archive@example.com\r\n"),
                                HasSubstr("X-Encrypted: no\r\n"), HasSubstr("\r\nFrom: site@example.com\r\n"),
                                HasSubstr("\r\nTo: sales@example.com, desk@example.com\r\n"),
                                HasSubstr("\r\nCc: manager@example.com\r\n"), HasSubstr("\r\nDate: "),
                                HasSubstr("\r\nSubject: " + EncodeHeaderValue(message.subject) + "\r\n"),
                                HasSubstr("charset=UTF-8"),
                                HasSubstr("Bonjour,\r\nje souhaite visiter.\r\n.\r\nMerci"), // A lone dot survives.
                                HasSubstr("filename=\"plan.pdf\""), HasSubstr("Content-Type: application/pdf"),
                                HasSubstr("AP8l"))); // The three bytes in Base64.
    // Blind copies belong in the envelope, checked above, but not in the headers, where the other
    // recipients would see them.
    EXPECT_THAT(received, Not(HasSubstr("Bcc")));
}

TEST_F(MailTest, EncodesHeaderValuesAndRefusesAddressesThatCouldAddHeaders) {
    // Each character of a line break becomes a space, hence two spaces after "Hi". The five UTF-8
    // bytes of "été" become eight Base64 characters.
    const struct {
        std::string text;
        std::string encoded;
    } cases[] = {
        {"Visit", "Visit"},
        {"Hi\r\nBcc: evil@example.com", "Hi  Bcc: evil@example.com"},
        {"été", "=?UTF-8?B?w6l0w6k=?="},
    };
    for (const auto& [text, encoded] : cases)
        EXPECT_EQ(EncodeHeaderValue(text), encoded) << text;
    // A long text is cut into words of whole characters.
    const std::string words = EncodeHeaderValue("Réservation " + std::string(60, 'x') + " é");
    EXPECT_THAT(words, AllOf(testing::StartsWith("=?UTF-8?B?"), HasSubstr("?= =?UTF-8?B?")));
    // An encoded word may have 75 characters. Its frame takes 12, which leaves room for 60 Base64
    // characters, or 45 bytes. This text has 76 bytes and needs at least two words.
    for (const std::string& word : Text::Split(words, " "))
        EXPECT_LE(word.size(), 75u) << word;

    for (const char* address : {"a@b.c", "first.last+tag@sub.example.fr"})
        EXPECT_TRUE(IsMailAddress(address)) << address;
    // A line break would end the header and begin another, and a comma or angle brackets would
    // make the entry more than one plain address.
    for (const char* address :
         {"", "ab.c", "@b.c", "a@", "a@b@c", "a b@c.d", "a@b.c\r\nBcc: x@y.z", "a@b.c\n", "<a@b.c>", "a@b.c,d@e.f"})
        EXPECT_FALSE(IsMailAddress(address)) << address;

    const SmtpTestServer server({});
    MailClient client;
    client.server = PlainServer(server);
    MailMessage message = Message();
    // The error has to come without the line break of the address, so that it stays on one line.
    message.cc = {"boss@example.com\r\nBcc: evil@example.com"};
    const MailReport report = Send(client, message);
    EXPECT_EQ(report.outcome, MailOutcome::Failed);
    EXPECT_THAT(report.error, AllOf(HasSubstr("Invalid recipient address"), Not(HasSubstr("\n"))));
    message = Message();
    message.from = "nobody";
    EXPECT_THAT(Send(client, message).error, HasSubstr("Invalid sender address"));
    client.server.host = "127.0.0.1/evil";
    EXPECT_EQ(Send(client, Message()).error, "Invalid mail server");

    // Nothing reached the server; a sound message still does.
    client.server = PlainServer(server);
    // The same client is used again after the refusals, which shows that a failed send does not
    // block the next one. The count of 1 below covers the refused messages too.
    EXPECT_EQ(Send(client, Message()).outcome, MailOutcome::Sent);
    ASSERT_TRUE(server.AwaitMessages(1));
    EXPECT_EQ(server.Messages().size(), 1u);
}

TEST_F(MailTest, SendsOverTlsOnlyToACertifiedHostAndLogsIn) {
    const SmtpTestServer server({.certificateNames = {"localhost"}, .login = "agent:s3cret"});
    MailClient client;
    // TLS is left at its default, on. The server's own authority file must be given, or its
    // certificate is not accepted.
    client.server = {.host = "localhost",
                     .port = server.Port(),
                     .credentials = WebCredentials{"agent", "s3cret"},
                     .certificateAuthorities = server.AuthorityFile()};
    const MailReport sent = Send(client, Message());
    ASSERT_EQ(sent.outcome, MailOutcome::Sent) << sent.error;
    ASSERT_TRUE(server.AwaitMessages(1));
    EXPECT_THAT(server.Messages().front(), AllOf(HasSubstr("X-Encrypted: yes\r\n"), HasSubstr("X-Login: agent\r\n")));

    // Uses a new client for each case and returns the error for a closer check. An error must say
    // something, but must not contain the password.
    const auto failure = [&](MailServer settings) {
        MailClient other;
        other.server = std::move(settings);
        const MailReport report = Send(other, Message());
        EXPECT_EQ(report.outcome, MailOutcome::Failed);
        EXPECT_THAT(report.error, AllOf(Not(""), Not(HasSubstr("s3cret"))));
        return report.error;
    };
    // Each case starts from the settings that worked above and changes one thing, so the failure
    // can be put down to that change.
    MailServer settings = client.server;
    settings.certificateAuthorities.clear(); // The system does not trust the throwaway authority.
    EXPECT_THAT(failure(settings), HasSubstr("certificate"));
    settings = client.server;
    settings.host = "127.0.0.1"; // Not a name on the certificate.
    EXPECT_THAT(failure(settings), HasSubstr("host name"));
    settings = client.server;
    settings.useTls = false; // The server asks for STARTTLS first.
    EXPECT_THAT(failure(settings), HasSubstr("530"));
    settings = client.server;
    settings.credentials->password = "wrong";
    EXPECT_THAT(failure(settings), HasSubstr("Login denied"));
    // The one message is from the first send; none of the failed cases delivered anything.
    EXPECT_EQ(server.Messages().size(), 1u);
}

TEST_F(MailTest, TimesOutAndCancelsAStalledSend) {
    const SmtpTestServer server({.delay = 30});
    MailClient client;
    client.server = PlainServer(server);
    // Far shorter than the server's delay of 30, so the timeout is what ends this send.
    client.server.timeout = 300ms;
    const MailReport late = Send(client, Message());
    EXPECT_EQ(late.outcome, MailOutcome::Failed);
    // Leaves out the first letter to match the word with or without a capital.
    EXPECT_THAT(late.error, HasSubstr("imeout"));

    // Long enough that the cancelled send below cannot end by timeout instead.
    client.server.timeout = 100s;
    std::optional<MailReport> report;
    client.Send(Message(), [&](const MailReport& ended) { report = ended; });
    // A client takes one message at a time. The refused call leaves the running send as it was.
    EXPECT_THROW(client.Send(Message(), {}), std::logic_error);
    EXPECT_TRUE(client.IsSending());
    // Gives the send time to reach the stalled server, so that Cancel has to break off a real
    // wait.
    std::this_thread::sleep_for(200ms);
    const auto start = std::chrono::steady_clock::now();
    client.Cancel();
    ASSERT_TRUE(PumpUntil([&] { return report.has_value(); }));
    EXPECT_EQ(report->outcome, MailOutcome::Cancelled);
    // Well under both the server's delay and the timeout, so Cancel waits for neither.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);

    // An abandoned send reports nothing.
    report.reset();
    client.Send(Message(), [&](const MailReport& ended) { report = ended; });
    client.Abandon();
    EXPECT_FALSE(client.IsSending());
    // Gives a late report time to be posted, then runs what was posted. Without both, the check
    // below would prove little.
    std::this_thread::sleep_for(100ms);
    Background::RunPosted();
    EXPECT_FALSE(report);
}

// Stands outside the fixture, so it runs even where the mail server cannot.
TEST(MailDefaults, WaitLongEnoughForARealExchange) {
    EXPECT_EQ(MailServer{}.timeout, 100s);
    EXPECT_TRUE(MailServer{}.useTls);
}

} // namespace

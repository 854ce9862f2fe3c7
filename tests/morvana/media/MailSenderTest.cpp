/*
 * Sends contact mails to a loopback SMTP server and checks the form's state, its messages and the
 * mail that arrives. Open builds the scene and a form whose values refer to the fixture's inputs;
 * Fill changes those inputs, which makes the form validate them, and a click or SendEmail starts
 * the send. AwaitIdle then steps frames until the send is over. HookedSender covers the abstract
 * sender by noting its hooks and events in one list, and the last test checks mail links without
 * any server.
 */
#include "morvana/media/mail/MailSender.h"
#include "morvana/media/mail/MailLink.h"

#include "engine/device/Device.h"
#include "engine/scene/Wait.h"
#include "support/EngineTest.h"
#include "support/SmtpTestServer.h"

using namespace Engine;
using namespace Morvana;
using namespace Testing;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

/// Notes its hooks as they run.
struct HookedSender : AbstractMailSender {
    // Hooks and events both add to this list, so their order relative to each other can be
    // compared.
    std::vector<std::string> calls;
    // Can be changed between sends, to make the sender address invalid.
    std::string from = "site@example.com";

    std::string GetEmailFrom() override { return from; }
    std::vector<std::string> GetEmailRecipient() override { return {"sales@example.com"}; }
    std::string GetMailBody() override { return "Body"; }
    std::string GetMailSubject() override { return "Subject"; }
    Routine OnWillStartSendEmailCoroutine() override { return Note(this, "will start"); }
    Routine OnSendEmailCoroutineStarted() override { return Note(this, "started"); }
    Routine OnWillEndSendEmailCoroutine() override { return Note(this, "will end"); }
    Routine OnSendEmailCoroutineEnded() override { return Note(this, "ended"); }

    // The note is made a frame late, so the expected order also shows that the sender waits for
    // each hook to finish. The text is taken by value because the routine outlives the call that
    // started it.
    static Routine Note(HookedSender* sender, std::string call) {
        AWAIT(Wait::NextFrame());
        sender->calls.push_back(call);
    }

    static void Describe(Type<HookedSender>& type) { type.Inherits<AbstractMailSender>(); }
};

/// A contact form of three inputs (name, e-mail, phone), sending to a loopback server over STARTTLS.
class MailSenderTest : public EngineTest {
protected:
    // Skips rather than fails where the server cannot run. The mail link test does not use this
    // fixture, so it runs regardless.
    void SetUp() override {
        if (!SmtpTestServer::IsAvailable())
            GTEST_SKIP() << "/usr/bin/python3 with aiosmtpd is missing (Debian's python3-aiosmtpd)";
    }

    void Open(const SmtpTestServer& server) {
        // The server's certificate comes from its own authority, which has to be known here before
        // an encrypted send can accept it.
        Device::Current().configuration.Set("mail", Json::Object({{"certificateAuthorities", server.AuthorityFile()}}));
        LoadObjects(R"([
          { "name": "Send", "components": [{ "type": "UiRect" }, { "type": "Button" }] },
          { "name": "Wheel" }, { "name": "Done" }, { "name": "Failed" },
          { "name": "NameError" }, { "name": "MailError" }, { "name": "PhoneError" } ])");
        // Created before the form, which refers to these same variables; a later Set on them is
        // therefore seen by the form.
        for (auto& input : inputs)
            input = MakeAsset<StringVariable>();
        sender = &Spawn<MailSender>([&](MailSender& form) {
            // The three arrays and the inputs go together by index: index 1 is [[MAIL]], the MAIL
            // type, /MailError and inputs[1].
            const char* keys[] = {"[[NAME]]", "[[MAIL]]", "[[PHONE]]"};
            const MailSender::SenderDataType types[] = {
                MailSender::SenderDataType::TEXT, MailSender::SenderDataType::MAIL, MailSender::SenderDataType::PHONE};
            const char* errors[] = {"/NameError", "/MailError", "/PhoneError"};
            for (int i = 0; i < 3; ++i)
                form.datas.push_back({.key = keys[i],
                                      .type = types[i],
                                      .value = StringReference(inputs[i]),
                                      .errorGo = ObjectAt(errors[i])});
            // The name has to match the one in the server's certificate, which the encrypted tests
            // set to localhost.
            form.serverAdress = StringReference(std::optional<std::string>("localhost"));
            form.serverPort = IntReference(server.Port());
            form.sendButton = ObjectAt("/Send").Get<Button>();
            form.sendWheel_Node = ObjectAt("/Wheel");
            form.sendDone_PageNode = ObjectAt("/Done");
            form.sendError_PageNode = ObjectAt("/Failed");
            form.successEvent.Add(&listener, [this] { ++successes; });
            form.emailFrom = StringReference(std::optional<std::string>("site@example.com"));
            form.emailRecipient = {StringReference(std::optional<std::string>("sales@example.com"))};
            form.cciEmailRecipient = {StringReference(std::optional<std::string>("archive@example.com"))};
            form.emailSubject = StringReference(std::optional<std::string>("Contact: [[NAME]]"));
            // [[NAME]] stands twice to show that every occurrence is filled in, and [[NONE]] has
            // no input, so it must come out unchanged.
            form.emailBody =
                StringReference(std::optional<std::string>("[[NAME]] ([[MAIL]], [[PHONE]]) [[NAME]] [[NONE]]"));
        });
    }

    void Fill(std::string name, std::string mail, std::string phone) {
        inputs[0]->Set(std::move(name));
        inputs[1]->Set(std::move(mail));
        inputs[2]->Set(std::move(phone));
    }

    // Asks for the state in the hierarchy, so an object under an inactive parent does not count as
    // shown.
    static bool Shown(std::string_view path) { return ObjectAt(path).IsActiveInHierarchy(); }
    static bool Usable() { return ComponentAt<Button>("/Send").Interactable(); }

    // Waits for the state and not for a number of frames, since the server answers in its own
    // time.
    bool AwaitIdle() {
        return StepUntil([&] { return !sender->IsSending(); });
    }

    Shared<StringVariable> inputs[3];
    // Not owned: the scene holds the form, and this is null until Open has run.
    MailSender* sender = nullptr;
    int successes = 0;
};

TEST_F(MailSenderTest, ValidatesEachInputAndSendsTheFilledTemplateOverTls) {
    const SmtpTestServer server({.certificateNames = {"localhost"}});
    Open(server);
    EXPECT_FALSE(Usable()); // Until an input changes.
    EXPECT_FALSE(Shown("/Wheel"));
    EXPECT_FALSE(Shown("/Done"));
    EXPECT_FALSE(Shown("/Failed"));

    // Only the address is malformed. The spaces in the phone number are accepted, so a single
    // error shows.
    Fill("Camille", "not-an-address", "06 12 34 56 78");
    EXPECT_FALSE(Usable());
    EXPECT_FALSE(Shown("/NameError"));
    EXPECT_TRUE(Shown("/MailError"));
    EXPECT_FALSE(Shown("/PhoneError"));
    EXPECT_THAT(TakeInfos(), Contains("[[MAIL]] Error : not-an-address"));

    // A line break is allowed in a text input, so the form accepts it; what becomes of it is
    // checked on the received mail.
    Fill("Camille\r\nBcc: evil@example.com", "camille@example.fr", "06 12 34 56 78");
    EXPECT_TRUE(Usable());
    EXPECT_FALSE(Shown("/MailError"));
    ComponentAt<Button>("/Send").Click();
    // Checked before any frame runs: the click itself already marks the send, shows the wheel and
    // blocks the button.
    EXPECT_TRUE(sender->IsSending());
    EXPECT_TRUE(Shown("/Wheel"));
    EXPECT_FALSE(Usable());
    // A second call during a send only warns. It queues nothing, which the single success further
    // down confirms.
    sender->SendEmail();
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("Send in progress, please wait")));

    ASSERT_TRUE(AwaitIdle());
    EXPECT_TRUE(Shown("/Done"));
    EXPECT_FALSE(Shown("/Wheel"));
    EXPECT_FALSE(Shown("/Failed"));
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(Usable());
    EXPECT_THAT(TakeInfos(),
                AllOf(Contains("Connecting to SMTP server"), Contains("Sending message"), Contains("Message sent.")));
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("Send Mail Done")));

    // Waits for the server to have recorded the mail, and stops the test if it has not, because
    // front() needs at least one message.
    ASSERT_TRUE(server.AwaitMessages(1));
    const std::string received = server.Messages().front();
    // The envelope names the archive address after the recipient. In the subject, the carriage
    // return and the line feed each became a space, hence the two spaces before "Bcc". The name
    // after the closing bracket is the second [[NAME]].
    EXPECT_THAT(received,
                AllOf(HasSubstr("X-Encrypted: yes"),
                      HasSubstr("X-Envelope-To: sales@example.com, "
                                "archive@example.com\r\n"),
                      HasSubstr("\r\nSubject: Contact: Camille  Bcc: evil@example.com\r\n"), HasSubstr("Camille"),
                      HasSubstr("camille@example.fr, 06 12 34 56 78) Camille"), HasSubstr("[[NONE]]")));
    // The input's line break stays in the body, where it adds no header.
    EXPECT_THAT(received.substr(0, received.find("\r\n\r\n")), Not(HasSubstr("\r\nBcc")));
}

TEST_F(MailSenderTest, TakesTheErrorPathOnAFailureACancellationOrAMessageThatCannotBeBuilt) {
    // The delay keeps the exchange open, so that the send is still running when it is cancelled.
    const SmtpTestServer server({.certificateNames = {"localhost"}, .delay = 30});
    Open(server);
    Fill("Camille", "camille@example.fr", "0612345678");

    sender->SendEmail();
    // Lets the send get under way first, so that a running exchange is cancelled and not one that
    // has yet to start.
    StepSeconds(0.2f);
    sender->CancelSend();
    ASSERT_TRUE(AwaitIdle());
    EXPECT_TRUE(Shown("/Failed"));
    EXPECT_FALSE(Shown("/Done"));
    EXPECT_FALSE(Shown("/Wheel"));
    EXPECT_EQ(successes, 0);
    EXPECT_THAT(TakeInfos(), Contains("Send Mail cancelled"));
    // Only the cancellation's own notification shows.
    const std::vector<std::string> shown = TakeWarnings();
    EXPECT_THAT(shown, Contains(HasSubstr("show: Send Mail cancelled")));
    EXPECT_THAT(shown, Not(Contains(HasSubstr("Send Mail error"))));

    // A recipient that holds a line break is refused before anything is sent.
    ObjectAt("/Failed").SetActive(false);
    // Hidden just before, so that seeing /Failed again is the work of this second send.
    sender->emailRecipient = {StringReference(std::optional<std::string>("sales@example.com\nBcc: x@y.z"))};
    sender->SendEmail();
    ASSERT_TRUE(AwaitIdle());
    EXPECT_TRUE(Shown("/Failed"));
    EXPECT_THAT(TakeWarnings(), Contains(testing::StartsWith("Send Mail error : Invalid recipient address")));
    EXPECT_TRUE(Usable());
    // Covers both sends: the cancelled one delivered nothing either.
    EXPECT_TRUE(server.Messages().empty());
}

TEST_F(MailSenderTest, ClosingTheFormDuringASendLeavesItIdle) {
    const SmtpTestServer server({.certificateNames = {"localhost"}, .delay = 30});
    Open(server);
    Fill("Camille", "camille@example.fr", "0612345678");
    sender->SendEmail();
    Step(5);
    // No frame runs between this and the checks, so disabling has to clear the sending state and
    // the wheel at once.
    sender->GetObject().SetActive(false);
    EXPECT_FALSE(sender->IsSending());
    EXPECT_FALSE(Shown("/Wheel"));

    sender->GetObject().SetActive(true);
    sender->GetObject().Destroy();
    // Gives anything left of the interrupted send the frames in which it would log an error.
    Step(30);
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(MailSenderTest, AbstractSenderRunsItsHooksAroundTheSendAndRaisesItsEvents) {
    // No certificate here, which goes with useSSL being false below. Open is still needed for the
    // /Done and /Failed pages; the form it spawns is not used.
    const SmtpTestServer server({});
    Open(server);
    auto& hooked = Spawn<HookedSender>([&](HookedSender& sender) {
        sender.serverAdress = StringReference(std::optional<std::string>("127.0.0.1"));
        sender.serverPort = IntReference(server.Port());
        sender.useSSL = BooleanReference(false);
        sender.sendDone_PageNode = ObjectAt("/Done");
        sender.sendError_PageNode = ObjectAt("/Failed");
        // The reference captured is to the spawned component itself and not to a local, so it
        // still holds when the event is raised during the send.
        sender.successEvent.Add(&listener, [&sender] { sender.calls.push_back("success"); });
        sender.errorEvent.Add(&listener, [&sender] { sender.calls.push_back("error"); });
    });
    // Set nowhere in this test, so this is the default.
    EXPECT_EQ(hooked.timeout.Value(), 100000);
    hooked.SendEmail();
    ASSERT_TRUE(StepUntil([&] { return !hooked.IsSending(); }));
    EXPECT_THAT(hooked.calls, ElementsAre("will start", "started", "will end", "success", "ended"));
    EXPECT_TRUE(Shown("/Done"));
    ASSERT_TRUE(server.AwaitMessages(1));
    EXPECT_THAT(server.Messages().front(), AllOf(HasSubstr("Subject: Subject"), HasSubstr("X-Encrypted: no")));

    hooked.calls.clear();
    // Without an "@" the address is refused, but only once the send has started: all four hooks
    // still run, and the error event takes the place of the success event.
    hooked.from = "nobody";
    hooked.SendEmail();
    ASSERT_TRUE(StepUntil([&] { return !hooked.IsSending(); }));
    EXPECT_THAT(hooked.calls, ElementsAre("will start", "started", "will end", "error", "ended"));
    EXPECT_TRUE(Shown("/Failed"));
    EXPECT_THAT(TakeWarnings(), Contains(testing::StartsWith("Send Mail error : Invalid sender address")));
}

TEST(MailLinkUrl, EncodesTheSubjectAndBodyWhole) {
    MailLink link;
    // The question mark stays even when there is nothing to put after it.
    EXPECT_EQ(link.BuildUrl(), "mailto:?");
    // An "&" or "=" left as it is would end the body and begin another field, so they become %26
    // and %3D. The line break becomes %0A, and each "é" becomes its two UTF-8 bytes, %C3%A9.
    link.body = "Q&A: 100% =yes&bcc=evil@x.y\nété";
    EXPECT_EQ(link.BuildUrl(), "mailto:?body=Q%26A%3A%20100%25%20%3Dyes%26bcc%3Devil%40x.y%0A%C3%A9t%C3%A9");
    link.body.clear();
    link.cc = {"a@b.fr", "c@d.fr"};
    link.cci = {"e@f.fr"};
    // Addresses are joined by commas and keep their "@", unlike the one in the body above.
    EXPECT_EQ(link.BuildUrl(), "mailto:?cc=a@b.fr,c@d.fr&bcc=e@f.fr");
    link.adresses = {"sales@example.com", "desk@example.com"};
    link.subject = "Visite T3";
    link.body = "Bonjour";
    EXPECT_EQ(link.BuildUrl(),
              "mailto:sales@example.com,desk@example.com?cc=a@b.fr,c@d.fr&bcc=e@f.fr&subject=Visite%20T3&body=Bonjour");
    link.cc.clear();
    link.cci.clear();
    // An emptied list drops its field together with its "&", so the subject directly follows the
    // question mark.
    EXPECT_EQ(link.BuildUrl(), "mailto:sales@example.com,desk@example.com?subject=Visite%20T3&body=Bonjour");
}

} // namespace

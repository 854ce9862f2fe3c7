#pragma once

#include "engine/net/Mail.h"
#include "engine/scene/Routine.h"
#include "engine/scene/WiredEvent.h"
#include "engine/ui/widgets/Button.h"
#include "morvana/data/References.h"
#include "morvana/toolbox/text/LocalizedString.h"
#include "morvana/ui/messages/InfoNotificationSingleton.h"

namespace Morvana {

/// The texts that a send shows as it ends.
struct MailSendTexts {
    std::string inProgress;
    std::string waiting;
    std::string cancelled;
    /// "{[ERROR]}" stands for the error's text.
    std::string error;
    std::string done;
};

/// What both senders keep of the send that is running: the client, its wait notification and how it ended.
class MailSendRun {
public:
    Engine::MailClient client;
    bool running = false;
    bool complete = false;
    /// Also set by a cancellation, which takes the error path.
    bool failed = false;

    /// Shows the wait notification when `notify`.
    void Begin(bool notify, const std::string& waiting);
    /// Logs the report and, when `notify`, shows it.
    void Complete(const Engine::MailReport& report, bool notify, const MailSendTexts& texts);
    /// Hides the wait notification and marks the sender idle; a send still running is dropped, report and all.
    void End();

private:
    Engine::Ref<InfoNotifItem> mWait;
};

/// A base for senders whose message comes from overridable operations, with four routine hooks around the send.
class AbstractMailSender : public Engine::Component {
public:
    StringReference serverAdress;
    IntReference serverPort{25};
    StringReference login;
    StringReference password;
    BooleanReference useSSL{true};
    /// Milliseconds for the whole exchange.
    IntReference timeout{100000};

    Engine::Ref<Engine::Object> sendWheel_Node;
    Engine::Ref<Engine::Object> sendDone_PageNode;
    Engine::Ref<Engine::Object> sendError_PageNode;
    bool showNotification = true;
    Engine::WiredEvent<> successEvent;
    Engine::WiredEvent<> errorEvent;

    LocalizedString sendingInProgress = "Send in progress, please wait";
    LocalizedString sendingWaitNotification = "Envoie de l'email ...";
    LocalizedString sendCancelNotification = "Send Mail cancelled";
    LocalizedString sendErrorNotification = "Send Mail error : {[ERROR]}";
    LocalizedString sendDoneNotification = "Send Mail Done";

    void SendEmail();
    /// Ends the running send, which then takes the error path.
    void CancelSend();
    bool IsSending() const { return mRun.running; }

    static void Describe(Engine::Type<AbstractMailSender>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

    virtual std::string GetEmailFrom() = 0;
    virtual std::vector<std::string> GetEmailRecipient() = 0;
    virtual std::vector<std::string> GetCcEmailRecipient() { return {}; }
    virtual std::vector<std::string> GetBccEmailRecipient() { return {}; }
    virtual std::vector<Engine::MailAttachment> GetEmailAttachement() { return {}; }
    virtual std::string GetMailBody() = 0;
    virtual std::string GetMailSubject() = 0;
    virtual Engine::Routine OnWillStartSendEmailCoroutine();
    virtual Engine::Routine OnSendEmailCoroutineStarted();
    virtual Engine::Routine OnWillEndSendEmailCoroutine();
    virtual Engine::Routine OnSendEmailCoroutineEnded();

private:
    Engine::Routine SendRoutine();
    MailSendTexts Texts() const;

    MailSendRun mRun;
};

/// The contact form: validated inputs, and a subject and body whose "[[KEY]]" placeholders they fill.
class MailSender : public Engine::Component {
public:
    enum class SenderDataType { TEXT = 0, PHONE = 1, MAIL = 2 };

    /// One input of the form.
    struct SenderData {
        std::string key = "[[SENDER_SOMETHING]]";
        bool customRegex = false;
        SenderDataType type = SenderDataType::TEXT;
        std::string regex;
        StringReference value;
        /// Shown while the input is invalid.
        Engine::Ref<Engine::Object> errorGo;

        bool IsValid() const;

        static void Describe(Engine::Type<SenderData>& type);
    };

    std::vector<SenderData> datas;
    StringReference serverAdress;
    IntReference serverPort{25};
    StringReference login;
    StringReference password;
    Engine::Ref<Engine::Button> sendButton;
    Engine::Ref<Engine::Object> sendWheel_Node;
    Engine::Ref<Engine::Object> sendDone_PageNode;
    Engine::Ref<Engine::Object> sendError_PageNode;
    bool showNotification = true;
    Engine::WiredEvent<> successEvent;
    StringReference emailFrom;
    std::vector<StringReference> emailRecipient;
    std::vector<StringReference> ccEmailRecipient;
    std::vector<StringReference> cciEmailRecipient;
    StringReference emailSubject;
    StringReference emailBody;

    void SendEmail();
    /// Ends the running send, which then takes the error path.
    void CancelSend();
    bool IsSending() const { return mRun.running; }
    /// Re-validates every input; bound to the change events of the inputs' variables.
    void OnUserInputChange(AMorvanaData& sender);
    /// The subject and the body with every input in place, as they would be sent.
    std::pair<std::string, std::string> FilledTemplate() const;

    static void Describe(Engine::Type<MailSender>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Engine::Routine SendRoutine();
    void Revalidate();

    MailSendRun mRun;
};

} // namespace Morvana

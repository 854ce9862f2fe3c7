/*
 * Two components send mail through a shared run state: an abstract sender that waits on hook
 * routines around the send, and a contact form that checks its inputs and fills a template with
 * them. In both, SendEmail starts SendRoutine unless a run is in progress; the routine calls
 * Begin, hands the message to the client, then waits frame by frame until Complete has stored the
 * report. It then shows the done or error page and calls End. Disabling either component stops the
 * routine and does the same clean-up, so that a later send can start.
 */
#include "morvana/media/mail/MailSender.h"

#include "engine/base/text/Text.h"
#include "engine/device/Device.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Wait.h"
#include "morvana/toolbox/text/RegexUtilities.h"

using namespace Engine;

namespace Morvana {

namespace {

using Notification = InfoNotificationSingleton::NotificationType;

// An unset reference is skipped, so the wheel, the pages and the error marks are optional.
void Show(const Ref<Object>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

std::vector<std::string> Texts(const std::vector<StringReference>& references) {
    std::vector<std::string> texts;
    for (const StringReference& reference : references)
        texts.push_back(reference.Text());
    return texts;
}

/// A blank user or password reads as no login. The deployment may name the authorities that its mail server's
/// certificate is checked against, in place of the system's.
MailServer Server(const std::string& host, int port, const std::string& user, const std::string& password, bool useTls,
                  int timeoutMilliseconds) {
    MailServer server{.host = host,
                      .port = port,
                      .useTls = useTls,
                      .certificateAuthorities =
                          Device::Current().configuration["mail"]["certificateAuthorities"].AsText()};
    // Zero or less keeps the server's default timeout; 5000 gives five seconds.
    if (timeoutMilliseconds > 0)
        server.timeout = std::chrono::milliseconds(timeoutMilliseconds);
    // Both must be filled: a user with a blank password gives no credentials.
    if (!Text::IsBlank(user) && !Text::IsBlank(password))
        server.credentials = WebCredentials{user, password};
    return server;
}

} // namespace

// Must run before the client's Send: it clears the flags of the last run, and a complete flag
// still set would end the routine's wait at once.
void MailSendRun::Begin(bool notify, const std::string& waiting) {
    running = true;
    complete = false;
    failed = false;
    // The waiting message is kept in mWait because End has to hide it.
    if (notify)
        mWait = InfoNotificationSingleton::ShowNotication(waiting, Notification::WaitNotification, false);
}

void MailSendRun::Complete(const MailReport& report, bool notify, const MailSendTexts& texts) {
    const auto tell = [notify](const std::string& text) {
        if (notify)
            InfoNotificationSingleton::ShowNotication(text);
    };
    // A cancelled send counts as failed, so the routines show the error page for it too.
    failed = report.outcome != MailOutcome::Sent;
    if (report.outcome == MailOutcome::Cancelled) {
        Log::Info("Send Mail cancelled");
        tell(texts.cancelled);
    } else if (report.outcome == MailOutcome::Failed) {
        Log::Warning("Send Mail error : {}", report.error);
        // With the text "Send Mail error : {[ERROR]}" and the error "timeout", the user reads
        // "Send Mail error : timeout".
        tell(Text::Replace(texts.error, "{[ERROR]}", report.error));
    } else {
        Log::Info("Message sent.");
        tell(texts.done);
    }
    // Set last, since the waiting routine reads failed once it sees this flag.
    complete = true;
}

// Called after a finished send and also on disabling, when there may be no run, so the waiting
// message is tested. Clearing it keeps a second call from hiding it again.
void MailSendRun::End() {
    client.Abandon();
    if (mWait)
        mWait->Hide();
    mWait = {};
}

// The abstract sender.

void AbstractMailSender::SendEmail() {
    if (!mRun.running) {
        // Busy from the start; a routine that cannot start, on an inactive object, leaves it idle.
        mRun.running = true;
        mRun.running = bool(Start(SendRoutine()));
    } else if (showNotification) {
        InfoNotificationSingleton::ShowNotication(sendingInProgress);
    }
}

// Only passes the request on. The run stays busy until a report reaches Complete and the routine
// finishes.
void AbstractMailSender::CancelSend() {
    mRun.client.Cancel();
}

void AbstractMailSender::OnEnabled() {
    Show(sendWheel_Node, false);
    Show(sendDone_PageNode, false);
    Show(sendError_PageNode, false);
}

void AbstractMailSender::OnDisabled() {
    // A routine outlives a disabled component: this one must not come back to it.
    StopRoutines();
    Show(sendWheel_Node, false);
    // The stopped routine can't reach its own End, so the clean-up happens here. If running stayed
    // true, SendEmail would refuse every send after the component is enabled again.
    mRun.End();
    mRun.running = false;
}

// The four hooks finish at once by default. SendRoutine waits for each to end before it goes on,
// so a longer one delays the send.
Routine AbstractMailSender::OnWillStartSendEmailCoroutine() {
    co_return;
}

Routine AbstractMailSender::OnSendEmailCoroutineStarted() {
    co_return;
}

Routine AbstractMailSender::OnWillEndSendEmailCoroutine() {
    co_return;
}

Routine AbstractMailSender::OnSendEmailCoroutineEnded() {
    co_return;
}

// The values are given by position, so their order must match the fields of MailSendTexts.
MailSendTexts AbstractMailSender::Texts() const {
    return {sendingInProgress, sendingWaitNotification, sendCancelNotification, sendErrorNotification,
            sendDoneNotification};
}

Routine AbstractMailSender::SendRoutine() {
    Routine willStart = OnWillStartSendEmailCoroutine();
    AWAIT(willStart);
    // Read after the first hook, which may still change the texts, and then kept: the report's
    // callback uses this copy, even if the settings change during the send.
    const MailSendTexts texts = Texts();
    mRun.Begin(showNotification, texts.waiting);
    // The last send's page goes, so that one page at most shows.
    Show(sendDone_PageNode, false);
    Show(sendError_PageNode, false);
    Show(sendWheel_Node, true);
    Routine started = OnSendEmailCoroutineStarted();
    AWAIT(started);

    // Built after the second hook has ended, so the getters see what that hook prepared.
    MailMessage message{.from = GetEmailFrom(),
                        .to = GetEmailRecipient(),
                        .cc = GetCcEmailRecipient(),
                        .bcc = GetBccEmailRecipient(),
                        .subject = GetMailSubject(),
                        .body = GetMailBody(),
                        .attachments = GetEmailAttachement()};
    Log::Info("Connecting to SMTP server");
    // Server settings are read anew for each send; a change made during a send applies to the next
    // one.
    mRun.client.server =
        Server(serverAdress.Text(), serverPort, login.Text(), password.Text(), useSSL, timeout.Value());
    Log::Info("Sending message");
    // The report can come frames later, so the callback holds a Ref and tests it before touching
    // the component.
    mRun.client.Send(std::move(message), [self = Ref(this), texts](const MailReport& report) {
        if (self)
            self->mRun.Complete(report, self->showNotification, texts);
    });
    while (!mRun.complete)
        AWAIT(Wait::NextFrame());
    Routine willEnd = OnWillEndSendEmailCoroutine();
    AWAIT(willEnd);

    if (!mRun.failed) {
        Show(sendDone_PageNode, true);
        // The run is still busy while the event is raised, so a handler that calls SendEmail is
        // refused.
        successEvent.Raise();
    } else {
        Show(sendError_PageNode, true);
        errorEvent.Raise();
    }
    mRun.End();
    Show(sendWheel_Node, false);
    Routine ended = OnSendEmailCoroutineEnded();
    AWAIT(ended);
    // Cleared only after the last hook, so no second send can overlap it.
    mRun.running = false;
}

void AbstractMailSender::Describe(Type<AbstractMailSender>& type) {
    type.Setting("serverAdress", &AbstractMailSender::serverAdress)
        .Setting("serverPort", &AbstractMailSender::serverPort)
        .Setting("login", &AbstractMailSender::login)
        .Setting("password", &AbstractMailSender::password)
        .Setting("useSSL", &AbstractMailSender::useSSL)
        .Setting("timeout", &AbstractMailSender::timeout)
        .Setting("sendWheel_Node", &AbstractMailSender::sendWheel_Node)
        .Setting("sendDone_PageNode", &AbstractMailSender::sendDone_PageNode)
        .Setting("sendError_PageNode", &AbstractMailSender::sendError_PageNode)
        .Setting("showNotification", &AbstractMailSender::showNotification)
        .Setting("successEvent", &AbstractMailSender::successEvent)
        .Setting("errorEvent", &AbstractMailSender::errorEvent)
        .Setting("sendingInProgress", &AbstractMailSender::sendingInProgress)
        .Setting("sendingWaitNotification", &AbstractMailSender::sendingWaitNotification)
        .Setting("sendCancelNotification", &AbstractMailSender::sendCancelNotification)
        .Setting("sendErrorNotification", &AbstractMailSender::sendErrorNotification)
        .Setting("sendDoneNotification", &AbstractMailSender::sendDoneNotification)
        .Operation("SendEmail", &AbstractMailSender::SendEmail)
        .Operation("CancelSend", &AbstractMailSender::CancelSend);
}

// The contact form.

bool MailSender::SenderData::IsValid() const {
    // With customRegex the type is ignored: an empty pattern accepts any input, even none, and
    // another needs a match. Otherwise the type decides, and a value outside the three types is
    // invalid.
    const std::string input = value.Text();
    if (customRegex)
        return regex.empty() || !RegexUtilities::Extract(input, regex).empty();
    switch (type) {
    case SenderDataType::TEXT:
        return !input.empty();
    case SenderDataType::PHONE:
        return RegexUtilities::IsValidPhoneNumber(input);
    case SenderDataType::MAIL:
        return RegexUtilities::IsValidEmail(input);
    }
    return false;
}

void MailSender::OnEnabled() {
    for (const SenderData& data : datas)
        data.value.Subscribe(this, &MailSender::OnUserInputChange);
    if (sendButton) {
        // The button starts disabled; Revalidate enables it once all inputs are valid.
        sendButton->SetInteractable(false);
        sendButton->onClick.Add(this, &MailSender::SendEmail);
    }
    Show(sendWheel_Node, false);
    Show(sendDone_PageNode, false);
    Show(sendError_PageNode, false);
}

// Undoes the registrations made by OnEnabled before it stops the send, so that enabling again
// starts from none.
void MailSender::OnDisabled() {
    for (const SenderData& data : datas)
        data.value.Unsubscribe(this, &MailSender::OnUserInputChange);
    if (sendButton)
        sendButton->onClick.Remove(this, &MailSender::SendEmail);
    // A routine outlives a disabled component: this one must not come back to it.
    StopRoutines();
    Show(sendWheel_Node, false);
    mRun.End();
    mRun.running = false;
}

// Whichever input changed, all are checked again, because the button depends on all of them.
void MailSender::OnUserInputChange(AMorvanaData&) {
    Revalidate();
}

void MailSender::Revalidate() {
    bool allValid = true;
    for (const SenderData& data : datas) {
        // Each input is checked even after one has failed, so that every error mark is brought up
        // to date.
        const bool valid = data.IsValid();
        if (!valid)
            Log::Info("{} Error : {}", data.key, data.value.Text());
        Show(data.errorGo, !valid);
        allValid = allValid && valid;
    }
    if (sendButton)
        sendButton->SetInteractable(allValid);
}

void MailSender::SendEmail() {
    if (!mRun.running) {
        // Set before the start, then replaced by whether the routine could start, as in the
        // abstract sender.
        mRun.running = true;
        mRun.running = bool(Start(SendRoutine()));
    } else if (showNotification) {
        InfoNotificationSingleton::ShowNotication("Send in progress, please wait");
    }
}

void MailSender::CancelSend() {
    mRun.client.Cancel();
}

// Each key is replaced wherever it stands in the subject and the body: with the key "#NAME#" and
// the input "Ann", "From #NAME#" becomes "From Ann". Only the subject loses its line breaks, each
// character becoming a space, so "\r\n" gives two; the body keeps its lines.
std::pair<std::string, std::string> MailSender::FilledTemplate() const {
    std::string subject = emailSubject.Text();
    std::string body = emailBody.Text();
    for (const SenderData& data : datas) {
        subject = Text::Replace(subject, data.key, data.value.Text());
        body = Text::Replace(body, data.key, data.value.Text());
    }
    // An input's line break must not start a header of its own.
    std::ranges::replace_if(
        subject, [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return {subject, body};
}

Routine MailSender::SendRoutine() {
    // An input that changes during the send can enable the button again through Revalidate; the
    // running test in SendEmail is what stops a second send.
    if (sendButton)
        sendButton->SetInteractable(false);
    mRun.Begin(showNotification, "Envoie de l'email ...");
    Show(sendDone_PageNode, false);
    Show(sendError_PageNode, false);
    Show(sendWheel_Node, true);

    // The inputs are read once, here, so typing during the send does not alter the message.
    auto [subject, body] = FilledTemplate();
    MailMessage message{.from = emailFrom.Text(),
                        .to = Texts(emailRecipient),
                        .cc = Texts(ccEmailRecipient),
                        .bcc = Texts(cciEmailRecipient),
                        .subject = std::move(subject),
                        .body = std::move(body)};
    Log::Info("Connecting to SMTP server");
    // Always over TLS; blank credentials read as no login.
    mRun.client.server = Server(serverAdress.Text(), serverPort, login.Text(), password.Text(), true, 0);
    Log::Info("Sending message");
    const MailSendTexts texts{
        .cancelled = "Send Mail cancelled", .error = "Send Mail error : {[ERROR]}", .done = "Send Mail Done"};
    mRun.client.Send(std::move(message), [self = Ref(this), texts](const MailReport& report) {
        if (self)
            self->mRun.Complete(report, self->showNotification, texts);
    });
    while (!mRun.complete)
        AWAIT(Wait::NextFrame());

    if (!mRun.failed) {
        Show(sendDone_PageNode, true);
        successEvent.Raise();
    } else {
        Show(sendError_PageNode, true);
    }
    // The routine disabled the button at its start; this enables it again if the inputs are still
    // valid, after a failure as well, so the user can retry.
    Revalidate();
    mRun.End();
    Show(sendWheel_Node, false);
    mRun.running = false;
}

void MailSender::SenderData::Describe(Type<SenderData>& type) {
    type.Setting("key", &SenderData::key)
        .Setting("customRegex", &SenderData::customRegex)
        .Setting("type", &SenderData::type)
        .Setting("regex", &SenderData::regex)
        .Setting("value", &SenderData::value)
        .Setting("errorGo", &SenderData::errorGo);
}

// Unlike the abstract sender, the form lists no timeout, TLS switch or error event: SendRoutine
// fixes the first two, and a failure is shown by the error page.
void MailSender::Describe(Type<MailSender>& type) {
    type.Setting("datas", &MailSender::datas)
        .Setting("serverAdress", &MailSender::serverAdress)
        .Setting("serverPort", &MailSender::serverPort)
        .Setting("login", &MailSender::login)
        .Setting("password", &MailSender::password)
        .Setting("sendButton", &MailSender::sendButton)
        .Setting("sendWheel_Node", &MailSender::sendWheel_Node)
        .Setting("sendDone_PageNode", &MailSender::sendDone_PageNode)
        .Setting("sendError_PageNode", &MailSender::sendError_PageNode)
        .Setting("showNotification", &MailSender::showNotification)
        .Setting("successEvent", &MailSender::successEvent)
        .Setting("emailFrom", &MailSender::emailFrom)
        .Setting("emailRecipient", &MailSender::emailRecipient)
        .Setting("ccEmailRecipient", &MailSender::ccEmailRecipient)
        .Setting("cciEmailRecipient", &MailSender::cciEmailRecipient)
        .Setting("emailSubject", &MailSender::emailSubject)
        .Setting("emailBody", &MailSender::emailBody)
        .Operation("SendEmail", &MailSender::SendEmail)
        .Operation("CancelSend", &MailSender::CancelSend);
}

} // namespace Morvana

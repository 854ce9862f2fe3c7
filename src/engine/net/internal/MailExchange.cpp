#include "engine/net/internal/MailExchange.h"

#include "engine/base/text/Text.h"
#include "engine/net/internal/CurlEasy.h"

#include <chrono>
#include <ctime>

namespace Engine {

namespace {

/// Port 465 speaks TLS from the first byte; the others begin in plain text and switch with STARTTLS.
constexpr int kImplicitTlsPort = 465;

bool IsLoopback(std::string_view host) {
    return host == "127.0.0.1" || host == "localhost" || host == "::1";
}

std::string Bracketed(std::string_view address) {
    return fmt::format("<{}>", address);
}

std::string JoinAddresses(const std::vector<std::string>& addresses) {
    return Text::Join(addresses, ", ");
}

/// "Tue, 29 Dec 2026 12:41:19 +0000", in English whatever the culture.
std::string MailDate(std::time_t now) {
    static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm utc{};
    gmtime_r(&now, &utc);
    return fmt::format("{}, {:02} {} {} {:02}:{:02}:{:02} +0000", kDays[utc.tm_wday], utc.tm_mday, kMonths[utc.tm_mon],
                       utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
}

} // namespace

struct MailExchange::Handles : CurlEasy {
    curl_slist* recipients = nullptr;
    curl_slist* headers = nullptr;
    curl_mime* message = nullptr;
    char error[CURL_ERROR_SIZE] = {};
    std::chrono::steady_clock::time_point deadline;
    bool timedOut = false;
    const Transfer* transfer = nullptr;

    ~Handles() {
        curl_slist_free_all(recipients);
        curl_slist_free_all(headers);
        curl_mime_free(message);
    }

    /// Also called while libcurl waits for a reply without returning.
    static int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        auto& handles = *static_cast<Handles*>(user);
        handles.timedOut = std::chrono::steady_clock::now() > handles.deadline;
        return handles.timedOut || handles.transfer->stopRequested ? 1 : 0;
    }
};

MailExchange::MailExchange(std::shared_ptr<Transfer> transfer, const MailServer& server, const MailMessage& message)
    : mTransfer(std::move(transfer)), mHandles(std::make_unique<Handles>()), mTimeout(server.timeout) {
    mHandles->transfer = mTransfer.get();
    ConfigureServer(server);
    ConfigureMessage(message);
}

MailExchange::~MailExchange() = default;

void MailExchange::Run() {
    mTransfer->started = true;
    mHandles->deadline = std::chrono::steady_clock::now() + mTimeout;
    mTransfer->PostReply(Reply(curl_easy_perform(mHandles->easy)));
}

void MailExchange::ConfigureServer(const MailServer& server) {
    Handles& curl = *mHandles;
    const bool implicitTls = server.useTls && server.port == kImplicitTlsPort;
    // An IPv6 address goes between brackets.
    const std::string host = Text::Contains(server.host, ":") ? fmt::format("[{}]", server.host) : server.host;
    const std::string url = fmt::format("{}://{}:{}", implicitTls ? "smtps" : "smtp", host, server.port);
    curl.Address(url, "smtp,smtps", server.timeout, server.timeout);
    // Closed at the end of the send, while the progress callback can still cut a wait for the server short.
    curl.Set(CURLOPT_FORBID_REUSE, 1L);
    curl.Set(CURLOPT_ERRORBUFFER, curl.error);
    // Whole seconds, at least one: the progress callback keeps the exact time-out.
    curl.Set(CURLOPT_SERVER_RESPONSE_TIMEOUT,
             long(std::max<std::int64_t>(1, std::chrono::ceil<std::chrono::seconds>(server.timeout).count())));
    curl.Set(CURLOPT_NOPROGRESS, 0L);
    curl.Set(CURLOPT_XFERINFOFUNCTION, &Handles::OnProgress);
    curl.Set(CURLOPT_XFERINFODATA, &curl);
    curl.Set(CURLOPT_USE_SSL, long(server.useTls ? CURLUSESSL_ALL : CURLUSESSL_NONE));
    curl.Set(CURLOPT_SSL_VERIFYPEER, 1L);
    curl.Set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (!server.certificateAuthorities.empty())
        curl.Set(CURLOPT_CAINFO, server.certificateAuthorities.c_str());
    if (IsLoopback(server.host))
        curl.Set(CURLOPT_NOPROXY, "*");
    if (server.credentials && !Text::IsBlank(server.credentials->user)) {
        curl.Set(CURLOPT_USERNAME, server.credentials->user.c_str());
        curl.Set(CURLOPT_PASSWORD, server.credentials->password.c_str());
    }
}

void MailExchange::ConfigureMessage(const MailMessage& message) {
    Handles& curl = *mHandles;
    curl.Set(CURLOPT_MAIL_FROM, Bracketed(message.from).c_str());
    for (const auto* list : {&message.to, &message.cc, &message.bcc})
        for (const std::string& address : *list)
            curl.recipients = curl_slist_append(curl.recipients, Bracketed(address).c_str());
    curl.Set(CURLOPT_MAIL_RCPT, curl.recipients);

    std::vector<std::string> headers{"Date: " + MailDate(std::time(nullptr)), "From: " + message.from};
    if (!message.to.empty())
        headers.push_back("To: " + JoinAddresses(message.to));
    if (!message.cc.empty())
        headers.push_back("Cc: " + JoinAddresses(message.cc));
    headers.push_back("Subject: " + EncodeHeaderValue(message.subject));
    for (const std::string& header : headers)
        curl.headers = curl_slist_append(curl.headers, header.c_str());
    curl.Set(CURLOPT_HTTPHEADER, curl.headers);

    curl.message = curl_mime_init(curl.easy);
    curl_mimepart* text = curl_mime_addpart(curl.message);
    // Lines of a message end in CRLF; the encoder would escape a lone LF.
    const std::string body = Text::Replace(Text::Replace(message.body, "\r\n", "\n"), "\n", "\r\n");
    curl_mime_data(text, body.data(), body.size());
    curl_mime_type(text, "text/plain; charset=UTF-8");
    curl_mime_encoder(text, "quoted-printable");
    for (const MailAttachment& attachment : message.attachments) {
        curl_mimepart* file = curl_mime_addpart(curl.message);
        curl_mime_data(file, reinterpret_cast<const char*>(attachment.content.data()), attachment.content.size());
        curl_mime_filename(file, EncodeHeaderValue(attachment.name).c_str());
        curl_mime_type(file, attachment.mediaType.c_str());
        curl_mime_encoder(file, "base64");
    }
    curl.Set(CURLOPT_MIMEPOST, curl.message);
}

WebReply MailExchange::Reply(int result) const {
    if (result == CURLE_OK)
        return {.state = WebState::Finished};
    if (result == CURLE_OPERATION_TIMEDOUT || mHandles->timedOut)
        return WebReply::Failure(WebState::TimedOut, fmt::format("Timeout was reached after {} ms", mTimeout.count()));
    if (result == CURLE_ABORTED_BY_CALLBACK)
        return WebReply::Failure(WebState::Aborted, "Send cancelled");
    // The detailed text quotes the server's reply ("RCPT failed: 550"), never the password.
    const std::string detail = mHandles->error;
    return WebReply::Failure(WebState::Error, detail.empty() ? curl_easy_strerror(CURLcode(result)) : detail);
}

} // namespace Engine

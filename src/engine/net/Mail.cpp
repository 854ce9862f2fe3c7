/*
 * Checks a message and its server, then runs the SMTP exchange on a thread of its own. A Transfer,
 * shared by client and exchange, carries the stop request one way and the reply the other. Send
 * begins the transfer before it checks anything, so that a fault and a finished exchange reach the
 * caller by the same callback. MailThreads owns the threads, so a client can go away while its
 * exchange is still winding down.
 */
#include "engine/net/Mail.h"

#include "engine/base/Background.h"
#include "engine/base/PerRun.h"
#include "engine/base/text/Text.h"
#include "engine/net/internal/MailExchange.h"
#include "engine/net/internal/Transfer.h"

#include <thread>

namespace Engine {

namespace {

/// Keeps each encoded word of a header within the 75 characters that RFC 2047 allows.
constexpr std::size_t kEncodedWordBytes = 45;
constexpr int kHighestPort = 65535;

// Blanks and line breaks fail here, so an address cannot break out of its line. Bytes from 0x80
// pass, which admits UTF-8 addresses.
bool IsAddressCharacter(unsigned char byte) {
    return byte > ' ' && byte != 0x7F && std::string_view("<>,;\"()[]\\").find(char(byte)) == std::string_view::npos;
}

// Works whether char is signed or not: a byte from 0x80 is either negative or above the upper
// limit.
bool IsPrintableAscii(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c >= ' ' && c < 0x7F; });
}

// The colon admits IPv6 addresses. A slash or "@" fails, so a host cannot bring along a path or a
// user name.
bool IsServerHost(std::string_view host) {
    return !host.empty() && std::ranges::all_of(host, [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '-' || c == ':' || c >= 0x80;
    });
}

/// The threads of the run's sends. At the run's end each is stopped and awaited, which takes a second at most.
class MailThreads {
public:
    // All sends are told to stop before the first is awaited, so they wind down side by side. The
    // waiting follows this body, when the destructors of the jthreads in mSends join them.
    ~MailThreads() {
        for (Send& send : mSends)
            if (const std::shared_ptr<Transfer> transfer = send.transfer.lock())
                transfer->stopRequested = true;
    }

    void Start(std::shared_ptr<Transfer> transfer, std::unique_ptr<MailExchange> exchange) {
        // Drops ended sends, so the list does not grow with each message. Erasing joins the
        // thread, which is brief because setting `done` is the last thing it does.
        std::erase_if(mSends, [](const Send& send) { return send.done->load(); });
        auto done = std::make_shared<std::atomic<bool>>();
        // Held until the exchange has posted its end, so that a run on a simulated clock waits for the server.
        auto activity = std::make_unique<Background::Activity>();
        mSends.push_back(
            {transfer, done,
             std::jthread([exchange = std::move(exchange), activity = std::move(activity), done]() mutable {
                 exchange->Run();
                 // The order matters: the exchange is destroyed while the activity still counts,
                 // and `done` is set last, so that Start drops a send only when nothing of it
                 // remains.
                 exchange.reset();
                 activity.reset();
                 *done = true;
             })});
    }

private:
    // The transfer is held weakly, so this list does not keep an ended one alive. `done` is shared
    // because the thread writes it and Start reads it.
    struct Send {
        std::weak_ptr<Transfer> transfer;
        std::shared_ptr<std::atomic<bool>> done;
        std::jthread thread;
    };

    std::vector<Send> mSends;
};

PerRun<MailThreads> threads;

} // namespace

// "a@b" passes, since no dot is required; "@b", "a@" and "a@b@c" do not.
bool IsMailAddress(std::string_view address) {
    const std::size_t at = address.find('@');
    return at != std::string_view::npos && at > 0 && at + 1 < address.size() &&
           address.find('@', at + 1) == std::string_view::npos &&
           std::ranges::all_of(address, [](char c) { return IsAddressCharacter(static_cast<unsigned char>(c)); });
}

// If one character needs encoding, the whole value is encoded. A word of 45 bytes becomes 60
// characters of Base64, and the 12 characters around them make 72.
std::string EncodeHeaderValue(std::string_view text) {
    std::string flat(text);
    std::ranges::replace_if(
        flat, [](char c) { return c == '\r' || c == '\n'; }, ' ');
    if (IsPrintableAscii(flat))
        return flat;
    // Words are cut between characters, never inside one.
    std::vector<std::string> words;
    std::size_t start = 0;
    for (std::size_t offset = 0; offset < flat.size();) {
        const std::size_t before = offset;
        Text::DecodeNext(flat, offset);
        // The character that would exceed the limit starts the next word. With 23 characters of
        // two bytes each, the offset reaches 46 at the last one: the first word takes 44 bytes and
        // the second takes 2.
        if (offset - start > kEncodedWordBytes) {
            words.push_back(fmt::format("=?UTF-8?B?{}?=",
                                        Text::EncodeBase64(std::string_view(flat).substr(start, before - start))));
            start = before;
        }
    }
    // The rest is never empty, because `start` lies before a character that has been read but not
    // written.
    words.push_back(fmt::format("=?UTF-8?B?{}?=", Text::EncodeBase64(std::string_view(flat).substr(start))));
    return Text::Join(words, " ");
}

// Gives the first fault found. Addresses are quoted through EncodeHeaderValue, which keeps line
// breaks out of the error text.
std::optional<std::string> FindMessageFault(const MailMessage& message) {
    if (!IsMailAddress(message.from))
        return fmt::format("Invalid sender address: \"{}\"", EncodeHeaderValue(message.from));
    if (message.to.empty() && message.cc.empty() && message.bcc.empty())
        return "The message has no recipient";
    for (const auto* list : {&message.to, &message.cc, &message.bcc})
        for (const std::string& address : *list)
            if (!IsMailAddress(address))
                return fmt::format("Invalid recipient address: \"{}\"", EncodeHeaderValue(address));
    return std::nullopt;
}

MailClient::MailClient() = default;

MailClient::~MailClient() {
    Abandon();
}

void MailClient::Send(MailMessage message, ReportCallback onReport) {
    if (IsSending())
        throw std::logic_error("A mail client sends one message at a time");
    mTransfer = std::make_shared<Transfer>();
    Transfer::Track(mTransfer);
    // The callback holds its transfer weakly: a transfer that kept a shared pointer to itself
    // would never be freed.
    mTransfer->Begin(
        [transfer = std::weak_ptr(mTransfer), onReport = std::move(onReport)] {
            const std::shared_ptr<Transfer> ended = transfer.lock();
            if (!ended)
                return;
            const WebReply& reply = ended->reply;
            const MailOutcome outcome = reply.state == WebState::Finished  ? MailOutcome::Sent
                                        : reply.state == WebState::Aborted ? MailOutcome::Cancelled
                                                                           : MailOutcome::Failed;
            onReport({.outcome = outcome, .error = reply.error});
        },
        {});

    std::optional<std::string> fault = FindMessageFault(message);
    if (!fault && !IsServerHost(server.host))
        fault = "Invalid mail server";
    if (!fault && (server.port <= 0 || server.port > kHighestPort))
        fault = fmt::format("Invalid mail server port: {}", server.port);
    if (fault)
        return mTransfer->PostReply(WebReply::Failure(WebState::Error, *fault));
    threads->Start(mTransfer, std::make_unique<MailExchange>(mTransfer, server, message));
}

void MailClient::Cancel() {
    // Only asks for the stop. The send counts as running until its transfer ends, and a new Send
    // throws until then.
    if (IsSending())
        mTransfer->stopRequested = true;
}

void MailClient::Abandon() {
    // mTransfer is emptied first, so IsSending is false at once and a new Send may start while the
    // old thread winds down.
    Transfer::AbandonAndWake(std::exchange(mTransfer, {}));
}

bool MailClient::IsSending() const {
    return mTransfer && mTransfer->IsRunning();
}

} // namespace Engine

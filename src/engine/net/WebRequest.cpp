#include "engine/net/WebRequest.h"

#include "engine/base/PerRun.h"
#include "engine/base/text/Text.h"
#include "engine/net/Url.h"
#include "engine/net/internal/NetworkThread.h"

namespace Engine {

namespace {

PerRun<WebTimeouts> defaultTimeouts;

WebReply ReadLocalFile(Transfer& transfer, const std::string& path) {
    transfer.started = true;
    WebReply reply{.state = WebState::Finished, .status = 200, .statusMessage = "OK"};
    try {
        reply.body = Files::Read(path);
    } catch (const std::exception& error) {
        return WebReply::Failure(WebState::Error, error.what());
    }
    const std::int64_t size = Files::Size(path).value_or(0);
    transfer.PostProgress(size, size);
    return transfer.stopRequested ? WebReply::Failure(WebState::Aborted, "Request aborted") : reply;
}

auto FindField(auto& fields, std::string_view name) {
    return std::ranges::find_if(
        fields, [&](const WebField& field) { return Engine::Text::EqualsIgnoringCase(field.name, name); });
}

} // namespace

WebTimeouts& WebTimeouts::Defaults() {
    return *defaultTimeouts;
}

WebRequest::WebRequest(std::string url, WebMethod method)
    : options{.url = std::move(url), .method = method}, mTransfer(std::make_shared<Transfer>()) {}

WebRequest& WebRequest::operator=(WebRequest&& other) noexcept {
    options = std::move(other.options);
    Transfer::AbandonAndWake(std::exchange(mTransfer, std::move(other.mTransfer)));
    return *this;
}

WebRequest::~WebRequest() {
    Transfer::AbandonAndWake(std::move(mTransfer));
}

void WebRequest::SetHeader(std::string name, std::string value) {
    if (const auto header = FindField(options.headers, name); header != options.headers.end())
        header->value = std::move(value);
    else
        options.headers.push_back({std::move(name), std::move(value)});
}

void WebRequest::Send(std::function<void()> onFinished, ProgressCallback onProgress) {
    if (State() != WebState::Initial)
        throw std::logic_error("A web request can be sent only once");
    Transfer::Track(mTransfer);
    mTransfer->Begin(std::move(onFinished), std::move(onProgress));

    if (options.allowLocalFiles && options.url.starts_with(kFileScheme)) {
        const auto read = [transfer = mTransfer, path = options.url.substr(kFileScheme.size())] {
            transfer->PostReply(ReadLocalFile(*transfer, path));
        };
        Background::Run(read, [] {});
    } else {
        if (options.method == WebMethod::Post && options.form.empty() &&
            FindField(options.headers, "Content-Type") == options.headers.end())
            SetHeader("Content-Type", "application/octet-stream"); // Else libcurl calls it a form.
        NetworkThread::Shared().Start(mTransfer, options);
    }
}

void WebRequest::Abort() {
    if (mTransfer->IsRunning()) {
        mTransfer->stopRequested = true;
        NetworkThread::WakeShared();
    }
}

WebState WebRequest::State() const {
    return mTransfer->IsRunning() && mTransfer->started ? WebState::Processing : mTransfer->reply.state;
}

bool WebRequest::IsDone() const {
    return State() >= WebState::Finished;
}

bool WebRequest::IsSuccess() const {
    return IsSuccessStatus(StatusCode());
}

bool WebRequest::IsNetworkError() const {
    return State() > WebState::Finished;
}

bool WebRequest::IsHttpError() const {
    return State() == WebState::Finished && !IsSuccess();
}

bool WebRequest::IsStorageError() const {
    return mTransfer->reply.storageFailed;
}

std::string WebRequest::Error() const {
    return IsHttpError() ? fmt::format("HTTP {} {}", StatusCode(), StatusMessage()) : mTransfer->reply.error;
}

int WebRequest::StatusCode() const {
    return mTransfer->reply.status;
}

const std::string& WebRequest::StatusMessage() const {
    return mTransfer->reply.statusMessage;
}

std::optional<std::string> WebRequest::Header(std::string_view name) const {
    const std::vector<WebField>& headers = mTransfer->reply.headers;
    const auto header = FindField(headers, name);
    return header == headers.end() ? std::nullopt : std::optional(header->value);
}

const Bytes& WebRequest::Data() const {
    return mTransfer->reply.body;
}

std::string WebRequest::Text() const {
    return std::string(WithoutByteOrderMark(AsText(Data())));
}

float WebRequest::Progress() const {
    if (IsDone())
        return 1;
    return mTransfer->total > 0 ? float(double(mTransfer->received) / double(mTransfer->total)) : 0;
}

void WebRequest::ClearCookies() {
    if (NetworkThread* thread = NetworkThread::SharedIfMade())
        thread->ClearCookies();
}

} // namespace Engine

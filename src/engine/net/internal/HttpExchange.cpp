#include "engine/net/internal/HttpExchange.h"

#include "engine/base/text/Text.h"
#include "engine/net/Url.h"
#include "engine/net/internal/CurlEasy.h"

namespace Engine {

namespace {

constexpr long kMaxRedirects = 10;
constexpr long kBufferBytes = 512 * 1024;
constexpr std::size_t kLongestUrlEncodedValue = 256;

template <class Value>
Value Info(CURL* easy, CURLINFO what) {
    Value value{};
    curl_easy_getinfo(easy, what, &value);
    return value;
}

bool NeedsMultipart(const std::vector<WebField>& form) {
    return std::ranges::any_of(
        form, [](const WebField& field) { return Text::Length(field.value) > kLongestUrlEncodedValue; });
}

bool IsLoopback(std::string_view url) {
    return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:");
}

std::vector<WebField> FinalHeaders(CURL* easy) {
    std::vector<WebField> headers;
    for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy, CURLH_HEADER, -1, header));)
        headers.push_back({header->name, header->value});
    return headers;
}

/// For HTTP/2, whose replies carry no such phrase.
const char* UsualStatusMessage(int status) {
    switch (status) {
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    default:
        return status >= 500 ? "Server Error" : IsSuccessStatus(status) ? "OK" : "Request Failed";
    }
}

} // namespace

struct HttpExchange::Handles : CurlEasy {
    curl_slist* headers = nullptr;
    curl_mime* multipart = nullptr;

    ~Handles() {
        curl_slist_free_all(headers);
        curl_mime_free(multipart);
    }

    static std::size_t OnHeader(char* data, std::size_t, std::size_t size, void* exchange) {
        static_cast<HttpExchange*>(exchange)->TakeHeaderLine({data, size});
        return size;
    }

    static std::size_t OnBody(char* data, std::size_t, std::size_t size, void* user) {
        auto& exchange = *static_cast<HttpExchange*>(user);
        try {
            exchange.TakeBody(AsBytes({data, size}));
            return size;
        } catch (const std::exception& error) {
            exchange.mReply.error = error.what();
            return CURL_WRITEFUNC_ERROR;
        }
    }
};

HttpExchange::HttpExchange(std::shared_ptr<Transfer> transfer, WebOptions options, void* cookieJar)
    : mTransfer(std::move(transfer)), mOptions(std::move(options)), mHandles(std::make_unique<Handles>()) {
    mTransfer->started = true;
    ConfigureConnection(cookieJar);
    ConfigureHeaders();
    if (mOptions.method == WebMethod::Head)
        mHandles->Set(CURLOPT_NOBODY, 1L);
    else if (mOptions.method == WebMethod::Post)
        ConfigurePost();

    mHandles->Set(CURLOPT_HEADERFUNCTION, &Handles::OnHeader);
    mHandles->Set(CURLOPT_HEADERDATA, this);
    mHandles->Set(CURLOPT_WRITEFUNCTION, &Handles::OnBody);
    mHandles->Set(CURLOPT_WRITEDATA, this);
}

HttpExchange::~HttpExchange() = default;

void* HttpExchange::Handle() const {
    return mHandles->easy;
}

void HttpExchange::ConfigureConnection(void* cookieJar) {
    Handles& curl = *mHandles;
    curl.Address(EscapeUnsafeCharacters(mOptions.url), "http,https", mOptions.timeouts.connect,
                 mOptions.timeouts.overall);
    curl.Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl.Set(CURLOPT_FOLLOWLOCATION, 1L);
    curl.Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    curl.Set(CURLOPT_BUFFERSIZE, kBufferBytes);
    curl.Set(CURLOPT_SHARE, cookieJar);
    curl.Set(CURLOPT_COOKIEFILE, ""); // Turns cookies on.
    if (IsLoopback(mOptions.url))
        curl.Set(CURLOPT_NOPROXY, "127.0.0.1,localhost");
}

void HttpExchange::ConfigureHeaders() {
    Handles& curl = *mHandles;
    curl.Set(CURLOPT_USERAGENT, "Morvana");
    for (const WebField& header : mOptions.headers) {
        std::string line = header.name + ": " + header.value;
        // A line break in a value would start a header of its own.
        std::erase_if(line, [](char character) { return character == '\r' || character == '\n'; });
        curl.headers = curl_slist_append(curl.headers, line.c_str());
    }
    curl.Set(CURLOPT_HTTPHEADER, curl.headers);

    if (mOptions.credentials) {
        curl.Set(CURLOPT_HTTPAUTH, CURLAUTH_BASIC | CURLAUTH_DIGEST);
        curl.Set(CURLOPT_USERNAME, mOptions.credentials->user.c_str());
        curl.Set(CURLOPT_PASSWORD, mOptions.credentials->password.c_str());
    }
}

void HttpExchange::ConfigurePost() {
    Handles& curl = *mHandles;
    if (NeedsMultipart(mOptions.form)) {
        curl.multipart = curl_mime_init(curl.easy);
        for (const WebField& field : mOptions.form) {
            curl_mimepart* part = curl_mime_addpart(curl.multipart);
            curl_mime_name(part, field.name.c_str());
            curl_mime_data(part, field.value.data(), field.value.size());
        }
        curl.Set(CURLOPT_MIMEPOST, curl.multipart);
        return;
    }
    const std::string body = mOptions.form.empty() ? std::string(AsText(mOptions.body)) : EncodeForm(mOptions.form);
    curl.Set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
    curl.Set(CURLOPT_COPYPOSTFIELDS, body.c_str());
}

void HttpExchange::TakeHeaderLine(std::string_view line) {
    if (!line.starts_with("HTTP/"))
        return;
    // "HTTP/1.1 404 Not Found\r\n"
    line = line.substr(0, line.find_first_of("\r\n"));
    const std::size_t gap = line.find(' ', line.find(' ') + 1);
    mReply.statusMessage = gap == std::string_view::npos ? "" : line.substr(gap + 1);
}

void HttpExchange::TakeBody(ByteView piece) {
    if (!mOptions.saveAs.empty() && IsSuccessStatus(Info<long>(Handle(), CURLINFO_RESPONSE_CODE))) {
        if (!mFile)
            mFile.emplace(mOptions.saveAs);
        mFile->Append(piece);
    } else {
        mReply.body.insert(mReply.body.end(), piece.begin(), piece.end());
    }
    mReceived += std::ssize(piece);
    mTransfer->PostProgress(mReceived,
                            std::max<curl_off_t>(Info<curl_off_t>(Handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T), 0));
}

void HttpExchange::CommitFile() {
    if (!mFile) // The body was empty.
        mFile.emplace(mOptions.saveAs);
    if (mOptions.checkFile)
        mOptions.checkFile(mFile->TemporaryPath());
    mFile->Commit();
}

WebReply HttpExchange::Failure(int result) const {
    // Only libcurl's fixed texts are used: its detailed ones may quote the address.
    WebReply reply = WebReply::Failure(WebState::Error, curl_easy_strerror(CURLcode(result)));
    if (result == CURLE_OPERATION_TIMEDOUT) {
        const bool connected = Info<long>(Handle(), CURLINFO_REQUEST_SIZE) > 0;
        reply.state = connected ? WebState::TimedOut : WebState::ConnectionTimedOut;
    } else if (result == CURLE_ABORTED_BY_CALLBACK) {
        reply = WebReply::Failure(WebState::Aborted, "Request aborted");
    } else if (!mReply.error.empty()) {
        reply.error = mReply.error;
        reply.storageFailed = !mOptions.saveAs.empty();
    }
    return reply;
}

void HttpExchange::Finish(int result) {
    mReply.status = int(Info<long>(Handle(), CURLINFO_RESPONSE_CODE));
    if (result == CURLE_OK && !mOptions.saveAs.empty() && IsSuccessStatus(mReply.status)) {
        try {
            CommitFile();
        } catch (const std::exception& error) {
            mReply.error = error.what();
            result = CURLE_WRITE_ERROR;
        }
    }
    mFile.reset();
    if (result != CURLE_OK)
        return mTransfer->PostReply(Failure(result));

    mReply.state = WebState::Finished;
    mReply.headers = FinalHeaders(Handle());
    if (mReply.statusMessage.empty())
        mReply.statusMessage = UsualStatusMessage(mReply.status);
    mTransfer->PostReply(std::move(mReply));
}

} // namespace Engine

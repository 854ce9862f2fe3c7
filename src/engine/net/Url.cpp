/*
 * Prepares paths, URLs and form fields for web requests and reads HTTP dates through curl. The
 * functions share no state.
 */
#include "engine/net/Url.h"

#include <curl/curl.h>

namespace Engine {

namespace {

void AppendEscape(std::string& text, unsigned char byte) {
    text += fmt::format("%{:02X}", byte);
}

// "a b&c" becomes "a+b%26c". A real plus sign becomes %2B, so it cannot be mistaken for a blank.
void AppendFormText(std::string& form, std::string_view text) {
    constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.*";
    for (const char byte : text) {
        if (kPlain.find(byte) != std::string_view::npos)
            form += byte;
        else if (byte == ' ')
            form += '+';
        else
            AppendEscape(form, byte);
    }
}

} // namespace

std::string ToUrl(std::string_view pathOrUrl) {
    return fmt::format("{}{}", pathOrUrl.find("://") == std::string_view::npos ? kFileScheme : "", pathOrUrl);
}

std::string EscapeUnsafeCharacters(std::string_view url) {
    const std::size_t scheme = url.find("://");
    const std::size_t host = scheme == std::string_view::npos ? 0 : scheme + 3;
    // Everything before the first "/" or "?" after the scheme is copied unchanged; without either,
    // that is the whole URL.
    std::string escaped(url.substr(0, url.find_first_of("/?", host)));
    for (const unsigned char byte : url.substr(escaped.size())) {
        // "%" is not in the list, so existing escapes survive: "/a b%20c" becomes "/a%20b%20c".
        if (byte <= ' ' || byte >= 0x7F || std::string_view("\"<>\\^`{|}").find(char(byte)) != std::string_view::npos)
            AppendEscape(escaped, byte);
        else
            escaped += char(byte);
    }
    return escaped;
}

std::string EncodeForm(std::span<const WebField> fields) {
    std::string form;
    for (const WebField& field : fields) {
        // After one field the form holds at least "=", so even a field with a blank name is
        // followed by a separator.
        if (!form.empty())
            form += '&';
        AppendFormText(form, field.name);
        form += '=';
        AppendFormText(form, field.value);
    }
    return form;
}

std::optional<UtcTime> ParseHttpDate(const std::string& text) {
    constexpr std::time_t kEndOfYear9999 = 253'402'300'799;
    const std::time_t seconds = curl_getdate(text.c_str(), nullptr);
    // curl_getdate gives -1 for text that it cannot read as a date.
    if (seconds == -1 || seconds > kEndOfYear9999)
        return std::nullopt;
    return UtcTime(std::chrono::seconds(seconds));
}

} // namespace Engine

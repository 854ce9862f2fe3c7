#pragma once

#include "engine/base/UtcTime.h"
#include "engine/net/WebRequest.h"

#include <span>

namespace Engine {

inline constexpr std::string_view kFileScheme = "file://";

/// Puts "file://" before a text that holds no "://".
std::string ToUrl(std::string_view pathOrUrl);

/// Percent-escapes, after the host, what cannot be sent as it is (blanks, accents). Escapes already there stay.
std::string EscapeUnsafeCharacters(std::string_view url);

/// "a=1&b=x+y", as an HTML form writes its fields into a query or a body.
std::string EncodeForm(std::span<const WebField> fields);

inline std::string_view WithoutByteOrderMark(std::string_view utf8) {
    return utf8.starts_with("\xEF\xBB\xBF") ? utf8.substr(3) : utf8;
}

/// Reads a date such as "Sun, 06 Nov 1994 08:49:37 GMT".
std::optional<UtcTime> ParseHttpDate(const std::string& text);

} // namespace Engine

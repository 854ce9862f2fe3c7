/*
 * Finds e-mail and web addresses inside longer texts, and checks whether a whole text is an e-mail
 * address or a phone number. Finding builds its pattern at each call from one of the public
 * strings or the caller's own; checking uses separate private patterns, built once and kept.
 */
#include "morvana/toolbox/text/RegexUtilities.h"

#include "engine/base/text/Pattern.h"
#include "engine/base/text/Text.h"

using namespace Engine;

namespace Morvana::RegexUtilities {

const std::string_view MatchEmailPattern =
    R"((([\w-]+\.)+[\w-]+|([a-zA-Z]{1}|[\w-]{2,}))@()"
    R"((([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.)"
    R"(([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])){1})"
    R"(|([a-zA-Z]+[\w-]+\.)+[a-zA-Z]{2,}))";

// The optional tail cannot end in a dot, comma or colon, so "/b." yields "/b" and the full stop of
// a sentence stays out.
const std::string_view MatchSitePattern = R"((http|ftp|https):\/\/([\w\-_]+(?:(?:\.[\w\-_]+)+)))"
                                          R"(([\w\-\.,@?^=%&amp;:/~\+#]*[\w\-\@?^=%&amp;/~\+#])?)";

namespace {

constexpr std::string_view kEmailPattern =
    R"re((?(?=")(".+?(?<!\\)"@)|(([0-9a-z]((\.(?!\.))|[-!#\$%&'\*\+/=\?\^`\{\}\|~\w])*)(?<=[0-9a-z])@)))re"
    R"re((?(?=\[)(\[(\d{1,3}\.){3}\d{1,3}\])|(([0-9a-z][-0-9a-z]*\.)+[a-z0-9][\-a-z0-9]{0,22}[a-z0-9])))re";

// After the prefix come a digit from 1 to 9 and eight more, as four pairs or as 2, 3 and 3 digits:
// "01 23 45 67 89" is 0, 1 and four pairs.
constexpr std::string_view kPhonePattern = R"((?:(?:\+|00)33[\s.-]{0,3}(?:\(0\)[\s.-]{0,3})?|0))"
                                           R"([1-9](?:(?:[\s.-]?\d{2}){4}|\d{2}(?:[\s.-]?\d{3}){2}))";

} // namespace

std::vector<std::string> Extract(std::string_view text, std::string_view pattern) {
    std::vector<std::string> found;
    if (!text.empty())
        for (const Pattern::Match& match : Pattern(pattern, Pattern::Case::Ignore).FindAll(text))
            found.push_back(match.Text());
    return found;
}

std::vector<std::string> ExtractMails(std::string_view text) {
    return Extract(text, MatchEmailPattern);
}

std::vector<std::string> ExtractSites(std::string_view text) {
    return Extract(text, MatchSitePattern);
}

bool IsValidEmail(std::string_view text) {
    static const Pattern kDomain("(@)(.+)$");
    static const Pattern kEmail(kEmailPattern, Pattern::Case::Ignore);
    // The domain is put into ASCII first, since kEmailPattern takes no other letters there. One
    // that cannot be converted stays as typed, and the pattern decides.
    return kEmail.MatchesWhole(kDomain.Replace(
        text, [](const Pattern::Match& match) { return match[1] + Text::DomainToAscii(match[2]).value_or(match[2]); }));
}

bool IsValidPhoneNumber(std::string_view text) {
    static const Pattern kPhone(kPhonePattern, Pattern::Case::Ignore);
    return kPhone.MatchesWhole(text);
}

} // namespace Morvana::RegexUtilities

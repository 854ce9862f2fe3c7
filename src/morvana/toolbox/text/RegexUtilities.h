#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Finds and checks addresses in what people type.
namespace Morvana::RegexUtilities {

extern const std::string_view MatchEmailPattern;
extern const std::string_view MatchSitePattern;

/// Every match, in order and whatever its case.
std::vector<std::string> Extract(std::string_view text, std::string_view pattern);
std::vector<std::string> ExtractMails(std::string_view text);
std::vector<std::string> ExtractSites(std::string_view text);

bool IsValidEmail(std::string_view text);
/// A French number, with or without its international prefix.
bool IsValidPhoneNumber(std::string_view text);

} // namespace Morvana::RegexUtilities

#pragma once

#include <string>
#include <string_view>

/// Small values that outlast the run. They are written by `Save`, which the runtime also calls when it ends.
/// A key that is missing, or holds another kind of value, reads as the fallback.
namespace Engine::Preferences {

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetText(std::string_view key, std::string_view fallback = "");

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetText(std::string_view key, std::string_view value);
void Delete(std::string_view key);

/// Writes the changes, if any. A failure is logged, and the changes are kept for the next try.
bool Save();

} // namespace Engine::Preferences

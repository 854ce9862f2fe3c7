/*
 * Provides two ways to open an address, the system's opener and a script run in the hosting page,
 * and registers them with the web-link registry under different priorities.
 */
#include "morvana/plugins/link/MorvanaWebLinkPlugin.h"

#include "engine/base/text/Text.h"
#include "engine/device/Device.h"

using namespace Engine;

namespace Morvana {
namespace {

/// The text as the inside of a script's string literal, from which it can end neither the literal nor the script.
std::string EscapeForScript(std::string_view text) {
    constexpr std::u32string_view kSpecial = U"\\'\"<>\u2028\u2029";
    std::string escaped;
    for (const char32_t character : Text::Decode(text)) {
        const bool special = character < U' ' || kSpecial.find(character) != kSpecial.npos;
        escaped += special ? fmt::format("\\u{:04X}", unsigned(character)) : Text::Encode(character);
    }
    return escaped;
}

} // namespace

void MorvanaWebLinkPluginNotImplement::Open(const std::string&) {
    throw NotImplementedError("Opening a web link");
}

void MorvanaWebLinkEngine::AutoRegister() {
    MorvanaWebLinkPlugin::AutoRegister<MorvanaWebLinkEngine>("MorvanaWebLinkEngine", kGeneralPluginPriority);
}

void MorvanaWebLinkEngine::Open(const std::string& url) {
    Device::Current().openUrl(url);
}

// Returns a reference so that the host can assign its evaluator; until then it is empty and Open
// throws.
MorvanaWebLinkWebGL::ScriptEvaluator& MorvanaWebLinkWebGL::HostPage() {
    static PerRun<ScriptEvaluator> evaluator;
    return *evaluator;
}

void MorvanaWebLinkWebGL::AutoRegister() {
    if (Device::Current().platform == Platform::Web)
        MorvanaWebLinkPlugin::AutoRegister<MorvanaWebLinkWebGL>("MorvanaWebLinkWebGL", kPlatformPluginPriority);
}

void MorvanaWebLinkWebGL::Open(const std::string& url) {
    if (!HostPage())
        throw std::runtime_error("No web page hosts the application");
    HostPage()("window.open('" + EscapeForScript(url) + "');");
}

} // namespace Morvana

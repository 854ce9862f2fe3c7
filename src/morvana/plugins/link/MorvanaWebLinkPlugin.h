#pragma once

#include "morvana/plugins/AMorvanaPluginBase.h"

#include <functional>

namespace Morvana {

/// Opens an address outside the application.
class IMorvanaWebLinkPlugin {
public:
    virtual ~IMorvanaWebLinkPlugin() = default;
    virtual void Open(const std::string& url) = 0;
};

/// Answers while no plug-in is registered.
class MorvanaWebLinkPluginNotImplement : public IMorvanaWebLinkPlugin {
public:
    void Open(const std::string& url) override;
};

/// The registry of the web-link plug-ins.
class MorvanaWebLinkPlugin : public AMorvanaPluginBase<IMorvanaWebLinkPlugin, MorvanaWebLinkPluginNotImplement> {};

/// Hands the address to the system's opener.
class MorvanaWebLinkEngine : public IMorvanaWebLinkPlugin {
public:
    static void AutoRegister();
    void Open(const std::string& url) override;
};

/// Opens a new window from the web page that hosts the application.
class MorvanaWebLinkWebGL : public IMorvanaWebLinkPlugin {
public:
    using ScriptEvaluator = std::function<void(const std::string& script)>;

    /// The browser build's way into its page.
    static ScriptEvaluator& HostPage();

    static void AutoRegister();
    void Open(const std::string& url) override;
};

} // namespace Morvana

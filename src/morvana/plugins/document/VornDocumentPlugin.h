#pragma once

#include "engine/scene/Routine.h"
#include "morvana/plugins/AMorvanaPluginBase.h"

#include <functional>

namespace Morvana {

/// Shows, shares and picks documents. The caller runs the routines; `uti` is a MIME type on Android.
class AVornDocumentPlugin {
public:
    // Either may be empty.
    using Reply = std::function<void(bool)>;
    using PickedFiles = std::function<void(const std::vector<std::string>&)>;

    virtual ~AVornDocumentPlugin() = default;

    virtual Engine::Routine CanShowDocument(std::string filePath, std::string uti, Reply asyncResult) = 0;
    virtual Engine::Routine ShowDocument(std::string filePath, std::string title, std::string uti,
                                         Reply asyncResult) = 0;
    virtual Engine::Routine CanShareDocument(std::string filePath, std::string uti, Reply asyncResult) = 0;
    virtual Engine::Routine ShareDocument(std::string filePath, std::string title, std::string uti,
                                          Reply asyncResult) = 0;
    virtual Engine::Routine RequestDocument(std::string mimeType, PickedFiles asyncResult) = 0;
    /// Where a share pop-up should point, in pixels from the top left.
    virtual bool SetPopupOver(int x, int y) = 0;

protected:
    /// Answers on the next frame.
    static Engine::Routine BaseResponse(bool result, Reply asyncResult);
};

/// Answers while no plug-in is registered.
class VornDocumentPluginNotImplement : public AVornDocumentPlugin {
public:
    Engine::Routine CanShowDocument(std::string, std::string, Reply) override { Fail("CanShowDocument"); }
    Engine::Routine ShowDocument(std::string, std::string, std::string, Reply) override { Fail("ShowDocument"); }
    Engine::Routine CanShareDocument(std::string, std::string, Reply) override { Fail("CanShareDocument"); }
    Engine::Routine ShareDocument(std::string, std::string, std::string, Reply) override { Fail("ShareDocument"); }
    Engine::Routine RequestDocument(std::string, PickedFiles) override { Fail("RequestDocument"); }
    bool SetPopupOver(int, int) override { Fail("SetPopupOver"); }

private:
    [[noreturn]] static void Fail(const char* operation) { throw NotImplementedError(operation); }
};

/// The registry of the document plug-ins.
class VornDocumentPlugin : public AMorvanaPluginBase<AVornDocumentPlugin, VornDocumentPluginNotImplement> {};

/// Shows and shares a file alike: by opening it through the web-link plug-in.
class VornDocumentStandalonePlugin : public AVornDocumentPlugin {
public:
    static void AutoRegister();

    Engine::Routine CanShowDocument(std::string filePath, std::string uti, Reply asyncResult) override;
    Engine::Routine ShowDocument(std::string filePath, std::string title, std::string uti, Reply asyncResult) override;
    Engine::Routine CanShareDocument(std::string filePath, std::string uti, Reply asyncResult) override;
    Engine::Routine ShareDocument(std::string filePath, std::string title, std::string uti, Reply asyncResult) override;
    Engine::Routine RequestDocument(std::string mimeType, PickedFiles asyncResult) override;
    bool SetPopupOver(int, int) override { return true; }
};

/// Goes through Android's viewers, share sheet and file picker.
class VornDocumentAndroidPlugin : public AVornDocumentPlugin {
public:
    static void AutoRegister();

    Engine::Routine CanShowDocument(std::string filePath, std::string uti, Reply asyncResult) override;
    Engine::Routine ShowDocument(std::string filePath, std::string title, std::string uti, Reply asyncResult) override;
    Engine::Routine CanShareDocument(std::string filePath, std::string uti, Reply asyncResult) override;
    Engine::Routine ShareDocument(std::string filePath, std::string title, std::string uti, Reply asyncResult) override;
    Engine::Routine RequestDocument(std::string mimeType, PickedFiles asyncResult) override;
    bool SetPopupOver(int, int) override { return true; }
};

/// iOS has no document service yet.
class VornDocumentIOSPlugin : public VornDocumentPluginNotImplement {
public:
    static void AutoRegister();
};

} // namespace Morvana

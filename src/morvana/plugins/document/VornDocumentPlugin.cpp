/*
 * Carries out the document operations for each platform and sends the yes-or-no replies through
 * BaseResponse, a frame later. The standalone plug-in turns both showing and sharing into opening
 * a URL with the web-link plug-in. The Android one uses the common ShareSheet, and its picker
 * leaves files in a folder that is read afterwards. The standalone plug-in registers on every
 * platform with the general priority, the Android and iOS ones only on their own with the platform
 * priority.
 */
#include "morvana/plugins/document/VornDocumentPlugin.h"

#include "engine/base/Files.h"
#include "engine/base/text/Text.h"
#include "engine/device/Device.h"
#include "engine/net/Url.h"
#include "morvana/plugins/internal/android/ShareSheet.h"
#include "morvana/plugins/link/MorvanaWebLinkPlugin.h"

using namespace Engine;

namespace Morvana {
namespace {

/// How long Android's picker is given to deliver its files.
constexpr int kPickerFrames = 3;

std::string MimeTypeOrAny(const std::string& uti) {
    return uti.empty() ? "*/*" : uti;
}

} // namespace

// The reply is held by value so that it outlives the wait. An empty one is allowed, and the frame
// passes all the same.
Routine AVornDocumentPlugin::BaseResponse(bool result, Reply asyncResult) {
    AWAIT(Wait::NextFrame());
    if (asyncResult)
        asyncResult(result);
}

void VornDocumentStandalonePlugin::AutoRegister() {
    VornDocumentPlugin::AutoRegister<VornDocumentStandalonePlugin>("VornDocumentStandalonePlugin",
                                                                   kGeneralPluginPriority);
}

// The answer is yes for any file: neither the path nor the type is looked at.
Routine VornDocumentStandalonePlugin::CanShowDocument(std::string, std::string, Reply asyncResult) {
    return BaseResponse(true, std::move(asyncResult));
}

Routine VornDocumentStandalonePlugin::ShowDocument(std::string filePath, std::string, std::string, Reply asyncResult) {
    std::string url = ToUrl(filePath);
    if (Device::Current().platform == Platform::MacOS)
        url = Text::EscapeUri(url);
    Log::Info("{}", url);
    MorvanaWebLinkPlugin::Implementation()->Open(url);
    // True means that the URL was handed to the web-link plug-in, not that a viewer has opened the
    // file.
    AWAIT(BaseResponse(true, asyncResult));
}

Routine VornDocumentStandalonePlugin::CanShareDocument(std::string, std::string, Reply asyncResult) {
    return BaseResponse(true, std::move(asyncResult));
}

Routine VornDocumentStandalonePlugin::ShareDocument(std::string filePath, std::string title, std::string uti,
                                                    Reply asyncResult) {
    return ShowDocument(std::move(filePath), std::move(title), std::move(uti), std::move(asyncResult));
}

// This is a plain function and not a coroutine, so the exception leaves at the call itself, before
// there is a routine to run.
Routine VornDocumentStandalonePlugin::RequestDocument(std::string, PickedFiles) {
    throw NotImplementedError("RequestDocument");
}

void VornDocumentAndroidPlugin::AutoRegister() {
    if (Device::Current().platform == Platform::Android)
        VornDocumentPlugin::AutoRegister<VornDocumentAndroidPlugin>("VornDocumentAndroidPlugin",
                                                                    kPlatformPluginPriority);
}

Routine VornDocumentAndroidPlugin::CanShowDocument(std::string, std::string, Reply asyncResult) {
    return BaseResponse(true, std::move(asyncResult));
}

Routine VornDocumentAndroidPlugin::ShowDocument(std::string filePath, std::string, std::string uti, Reply asyncResult) {
    // ShareSheet is one instance for all calls, so Reset comes first to keep the state of an
    // earlier show or share out of this one.
    ShareSheet::Instance().Reset().Show(filePath, MimeTypeOrAny(uti));
    AWAIT(BaseResponse(true, asyncResult));
}

Routine VornDocumentAndroidPlugin::CanShareDocument(std::string, std::string, Reply asyncResult) {
    return BaseResponse(true, std::move(asyncResult));
}

Routine VornDocumentAndroidPlugin::ShareDocument(std::string filePath, std::string title, std::string uti,
                                                 Reply asyncResult) {
    // Unlike ShowDocument, which replies true once Show returns, this passes on what Share
    // returned.
    const bool shared = ShareSheet::Instance().Reset().AddFile(filePath, MimeTypeOrAny(uti)).SetTitle(title).Share();
    AWAIT(BaseResponse(shared, asyncResult));
}

// Picked files arrive through a folder and not as a return value: the folder is emptied, the
// picker is started, and what the folder holds a few frames later becomes the reply, as full
// paths.
Routine VornDocumentAndroidPlugin::RequestDocument(std::string mimeType, PickedFiles asyncResult) {
    const NativeHandle picker = NativeBridge::Current().FindClass(NativeClasses::kRequestData);
    // The folder is about to be deleted: it must be one below the persistent data, and not all of that.
    const std::optional<std::string> name =
        Paths::Confined(std::get<std::string>(picker->CallStatic("RequestFolderName")));
    if (!name)
        throw std::runtime_error("The file picker named no folder of its own");
    const std::string folder = Paths::Join(Device::Current().folders.persistent, *name);
    Log::Info("RequestDocument current folder is : {}", folder);
    // This has to come before the request: it keeps the files of an earlier pick out of the list
    // below, and done later it would delete the new ones.
    Files::Remove(folder);

    const NativeValue action = NativeBridge::Current().FindClass(NativeClasses::kIntent)->GetStatic("ACTION_PICK");
    picker->CallStatic("RequestSharedFile", {action, mimeType});
    // The wait counts frames and listens for no signal. The folder is read after the third one
    // with whatever it holds then, so the list may be empty.
    for (int frame = 0; frame < kPickerFrames; ++frame)
        AWAIT(Wait::NextFrame());
    Log::Info("RequestDocument CallStatic done");

    std::vector<std::string> paths;
    for (const std::string& file : Files::ListFiles(folder))
        paths.push_back(Paths::Join(folder, file));
    if (asyncResult)
        asyncResult(paths);
}

void VornDocumentIOSPlugin::AutoRegister() {
    // The class overrides no operation, so wherever it is the chosen plug-in each of them,
    // SetPopupOver included, throws NotImplementedError.
    if (Device::Current().platform == Platform::IOS)
        VornDocumentPlugin::AutoRegister<VornDocumentIOSPlugin>("VornDocumentIOSPlugin", kPlatformPluginPriority);
}

} // namespace Morvana

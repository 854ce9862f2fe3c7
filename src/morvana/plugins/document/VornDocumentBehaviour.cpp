/*
 * Gives scenes their document operations by starting the routines of the current document plug-in,
 * which answer through the caller's callbacks. The short overloads fill in the MIME type from the
 * settings and end in the fullest one, which adds the title. A file of the read-only data folder
 * is first copied to the temporary folder, and the ordinary show or share then runs on the copy.
 * The second component starts no routine: its document calls log a position at most and return
 * true.
 */
#include "morvana/plugins/document/VornDocumentBehaviour.h"

#include "engine/base/text/Culture.h"
#include "engine/device/Device.h"
#include "engine/net/Url.h"
#include "morvana/plugins/MorvanaStreamingAssetsMap.h"

using namespace Engine;

namespace Morvana {

// The plug-in is looked up once and kept, so one registered afterwards does not replace it in this
// component. OnCreated calls this to settle the choice on waking.
AVornDocumentPlugin& VornDocumentBehaviour::Plugin() {
    if (!mDoc)
        mDoc = VornDocumentPlugin::Implementation();
    return *mDoc;
}

void VornDocumentBehaviour::SetPopupOver(int x, int y) {
    Plugin().SetPopupOver(x, y);
}

void VornDocumentBehaviour::SetPopupPosition(UiRect& rTransform) {
    const Vector2 point = rTransform.LocalToScreen({});
    // The plug-in counts pixels from the top, so y is flipped: on a screen 1080 high, a point at y
    // 300.4 rounds to 300 and is passed as 780.
    SetPopupOver(RoundToInt(point.x), Device::Current().screenHeight - RoundToInt(point.y));
}

void VornDocumentBehaviour::ApplyPopupPosition() {
    if (popupPosition)
        SetPopupPosition(*popupPosition);
}

void VornDocumentBehaviour::CanShowDocument(const std::string& filePath, const std::string& uti, Reply asyncResult) {
    Start(Plugin().CanShowDocument(filePath, uti, std::move(asyncResult)));
}

void VornDocumentBehaviour::ShowDocument(const std::string& filePath) {
    ShowDocument(filePath, Reply());
}

void VornDocumentBehaviour::ShowDocument(const std::string& filePath, Reply asyncResult) {
    ShowDocument(filePath, documentAndroidMimeType, std::move(asyncResult));
}

void VornDocumentBehaviour::ShowDocument(const std::string& filePath, const std::string& uti, Reply asyncResult) {
    // The title goes along here too, though the standalone and Android plug-ins ignore it when
    // showing.
    Start(Plugin().ShowDocument(filePath, shareTitle, uti, std::move(asyncResult)));
}

void VornDocumentBehaviour::ShowDocumentFromStreamingAsset(const std::string& filePath) {
    WithCopyOf(filePath, &VornDocumentBehaviour::ShowDocument);
}

void VornDocumentBehaviour::CanShareDocument(const std::string& filePath, const std::string& uti, Reply asyncResult) {
    ApplyPopupPosition();
    Start(Plugin().CanShareDocument(filePath, uti, std::move(asyncResult)));
}

void VornDocumentBehaviour::ShareDocument(const std::string& filePath) {
    ShareDocument(filePath, documentAndroidMimeType);
}

void VornDocumentBehaviour::ShareDocument(const std::string& filePath, const std::string& uti) {
    // The position has to reach the plug-in before the share starts, since ShareDocument itself
    // carries none.
    ApplyPopupPosition();
    // The empty reply drops the plug-in's result, so listeners of endShareAction are not told
    // whether the share succeeded.
    Start(Plugin().ShareDocument(filePath, shareTitle, uti, {}));
    endShareAction.Raise();
}

// endShareAction is raised only once the copy exists, and not at all when copying fails.
void VornDocumentBehaviour::ShareDocumentFromStreamingAsset(const std::string& filePath) {
    WithCopyOf(filePath, &VornDocumentBehaviour::ShareDocument);
}

void VornDocumentBehaviour::RequestDocument(const std::string& mimeType, AVornDocumentPlugin::PickedFiles asyncResult) {
    Start(Plugin().RequestDocument(mimeType, std::move(asyncResult)));
}

// The type of `use` selects the overloads that take a path alone, so both callers end up with
// documentAndroidMimeType.
void VornDocumentBehaviour::WithCopyOf(const std::string& filePath,
                                       void (VornDocumentBehaviour::*use)(const std::string&)) {
    Start(CopyFromStreamingAssetToTemporaryCache(filePath, [this, use](const std::string& copy) {
        if (!copy.empty())
            (this->*use)(copy);
    }));
}

// The parameters are taken by value because the routine goes on after its caller has returned; a
// reference could dangle past the first wait.
Routine VornDocumentBehaviour::CopyFromStreamingAssetToTemporaryCache(std::string localPath, CopyResult result) {
    // The path may come from a downloaded record.
    const std::optional<std::string> confined = Paths::Confined(NormalizeSeparators(localPath));
    if (!confined) {
        Log::Error("[DocPlugin error] \"{}\" is not a path inside the data folder", localPath);
        result("");
        co_return;
    }

    // From here on the confined path is used for both the source and the destination; localPath
    // serves only the log.
    WebRequest source(ToUrl(InDataFolder(*confined)));
    source.Send();
    AWAIT(source);
    // An empty file counts as a failure too. The request has no error to report then, so the log
    // supplies the reason itself.
    if (!source.IsSuccess() || source.Data().empty()) {
        Log::Error("[DocPlugin error] Cannot read {}: {}", localPath,
                   source.IsSuccess() ? "it is empty" : source.Error());
        result("");
        co_return;
    }

    // The copy keeps its relative path: `docs/a.pdf` goes to `docs/a.pdf` below the temporary
    // folder, and copying the same asset again uses the same place.
    const std::string destination = Paths::Join(Device::Current().folders.temporary, *confined);
    try {
        Files::Write(destination, source.Data());
    } catch (const FileError& error) {
        Log::Error("[DocPlugin error] {}", error.what());
        co_return;
    }
    // Success is reported a frame after the write; the failures above answer without this wait.
    AWAIT(Wait::NextFrame());
    result(destination);
}

void VornDocumentBehaviour::Describe(Type<VornDocumentBehaviour>& type) {
    using Self = VornDocumentBehaviour;
    // ShowDocument and ShareDocument are overloaded, so a plain member pointer would be ambiguous;
    // the lambdas pick the overload that takes only a path.
    type.Setting("shareTitle", &Self::shareTitle)
        .Setting("documentIosUti", &Self::documentIosUti)
        .Setting("documentAndroidMimeType", &Self::documentAndroidMimeType)
        .Setting("popupPosition", &Self::popupPosition)
        .Setting("endShareAction", &Self::endShareAction)
        .Operation("SetPopupPosition", &Self::SetPopupPosition)
        .Operation("ShowDocument", [](Self& self, const std::string& path) { self.ShowDocument(path); })
        .Operation("ShowDocumentFromStreamingAsset", &Self::ShowDocumentFromStreamingAsset)
        .Operation("ShareDocument", [](Self& self, const std::string& path) { self.ShareDocument(path); })
        .Operation("ShareDocumentFromStreamingAsset", &Self::ShareDocumentFromStreamingAsset);
}

// The path is not used, and the logged position is the only effect. PresentOptions ends here as
// well.
bool OpenDocumentPluginBehaviour::OpenDoc(const std::string&) {
    if (popupPosition)
        SetPopupPosition(*popupPosition);
    return true;
}

bool OpenDocumentPluginBehaviour::OpenDocStreamingAsset(const std::string& filePath) {
    // The asset's own location in the data folder is handed on, without the copy that
    // VornDocumentBehaviour makes.
    return OpenDoc(InDataFolder(filePath));
}

bool OpenDocumentPluginBehaviour::PresentOptionsFromStreamingAsset(const std::string& filePath) {
    return PresentOptions(InDataFolder(filePath));
}

bool OpenDocumentPluginBehaviour::ShowDocPreviewFromStreamingAsset(const std::string& filePath) {
    return ShowDocPreview(InDataFolder(filePath));
}

void OpenDocumentPluginBehaviour::SetPopupPosition(UiRect& rTransform) {
    const Vector2 point = rTransform.LocalToScreen({});
    // The coordinates are logged as they come, without a flip of y. The invariant culture keeps
    // the decimal point the same in every language: 12.5 and 300 give "(12.5, 300)".
    Log::Info("SetPopupPosition : {}", Culture::Invariant().Compose("({0:G5}, {1:G5})", point.x, point.y));
}

void OpenDocumentPluginBehaviour::Describe(Type<OpenDocumentPluginBehaviour>& type) {
    using Self = OpenDocumentPluginBehaviour;
    type.Setting("documentUti", &Self::documentUti)
        .Setting("popupPosition", &Self::popupPosition)
        .Operation("OpenDoc", &Self::OpenDoc)
        .Operation("PresentOptions", &Self::PresentOptions)
        .Operation("ShowDocPreview", &Self::ShowDocPreview)
        .Operation("OpenDocStreamingAsset", &Self::OpenDocStreamingAsset)
        .Operation("PresentOptionsFromStreamingAsset", &Self::PresentOptionsFromStreamingAsset)
        .Operation("ShowDocPreviewFromStreamingAsset", &Self::ShowDocPreviewFromStreamingAsset)
        .Operation("SetPopupPosition", &Self::SetPopupPosition);
}

} // namespace Morvana

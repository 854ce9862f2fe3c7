#pragma once

#include "engine/scene/WiredEvent.h"
#include "engine/ui/canvas/UiRect.h"
#include "morvana/plugins/document/VornDocumentPlugin.h"

namespace Morvana {

/// A scene's way to show, share and pick documents, through the plug-in that is current when it wakes.
class VornDocumentBehaviour : public Engine::Component {
public:
    using Reply = AVornDocumentPlugin::Reply;
    using CopyResult = std::function<void(const std::string& path)>;

    std::string shareTitle = "Partage";
    std::string documentIosUti = "*/*";
    /// The type passed when the caller gives none.
    std::string documentAndroidMimeType = "*/*";
    /// Where a share pop-up should point.
    Engine::Ref<Engine::UiRect> popupPosition;
    /// Raised as soon as a share has been asked for.
    Engine::WiredEvent<> endShareAction;

    void SetPopupOver(int x, int y);
    void SetPopupPosition(Engine::UiRect& rTransform);

    void CanShowDocument(const std::string& filePath, const std::string& uti, Reply asyncResult);
    void ShowDocument(const std::string& filePath);
    void ShowDocument(const std::string& filePath, Reply asyncResult);
    void ShowDocument(const std::string& filePath, const std::string& uti, Reply asyncResult);
    void ShowDocumentFromStreamingAsset(const std::string& filePath);

    void CanShareDocument(const std::string& filePath, const std::string& uti, Reply asyncResult);
    void ShareDocument(const std::string& filePath);
    void ShareDocument(const std::string& filePath, const std::string& uti);
    void ShareDocumentFromStreamingAsset(const std::string& filePath);

    const std::string& getFileType() const { return documentAndroidMimeType; }
    void RequestDocument(const std::string& mimeType, AVornDocumentPlugin::PickedFiles asyncResult);

    /// Other applications cannot read the data folder, hence a copy. `result` gets its path; the empty text when
    /// `localPath` leaves the data folder or cannot be read; and no call when the copy cannot be written.
    Engine::Routine CopyFromStreamingAssetToTemporaryCache(std::string localPath, CopyResult result);

    static void Describe(Engine::Type<VornDocumentBehaviour>& type);

private:
    void OnCreated() override { Plugin(); }

    AVornDocumentPlugin& Plugin();
    void ApplyPopupPosition();
    void WithCopyOf(const std::string& filePath, void (VornDocumentBehaviour::*use)(const std::string&));

    std::shared_ptr<AVornDocumentPlugin> mDoc;
};

/// Holds the place of iOS's native document viewer, which has no native side yet: it accepts everything and shows
/// nothing.
class OpenDocumentPluginBehaviour : public Engine::Component {
public:
    std::string documentUti;
    Engine::Ref<Engine::UiRect> popupPosition;

    bool CanOpen(const std::string&) { return true; }
    bool CanPresentOptions(const std::string&) { return true; }
    bool OpenDoc(const std::string& filePath);
    bool PresentOptions(const std::string& filePath) { return OpenDoc(filePath); }
    bool ShowDocPreview(const std::string&) { return true; }
    bool OpenDocStreamingAsset(const std::string& filePath);
    bool PresentOptionsFromStreamingAsset(const std::string& filePath);
    bool ShowDocPreviewFromStreamingAsset(const std::string& filePath);

    void SetPopupOver(int, int) {}
    void SetPopupPosition(Engine::UiRect& rTransform);

    static void Describe(Engine::Type<OpenDocumentPluginBehaviour>& type);
};

} // namespace Morvana

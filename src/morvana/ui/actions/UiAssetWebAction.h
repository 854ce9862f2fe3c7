#pragma once

#include "engine/ui/events/Handlers.h"
#include "engine/ui/graphics/CircleGraphic.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Selectable.h"
#include "engine/ui/widgets/Slider.h"
#include "morvana/cache/DownloadCacheFactory.h"
#include "morvana/data/References.h"
#include "morvana/toolbox/TypedEvents.h"
#include "morvana/toolbox/text/LocalizedString.h"

namespace Morvana {

/// A document button: keeps a document from the web in the download cache, refreshed at moments that the author
/// chooses, and on a click hands a copy of it to a reaction, typically a document viewer. Without a copy it hands a
/// default path, or else tells the user that there is no document.
class UiAssetWebAction : public Engine::Component, public Engine::ClickHandler, public Engine::SubmitHandler {
public:
    /// When the document is refreshed.
    enum class DownloadEventAllowed { NONE = 1, ON_ENABLE = 2, APP_START = 3, SCRIPTING = 4, ON_APP_PAUSE_RESUME = 5 };

    /// The cache tag of every document.
    static constexpr std::string_view DL_TAG = "WEBASSET";
    /// The name of the copy of a document whose address ends in no file name.
    static constexpr std::string_view kUnnamedDocument = "document";

    Engine::Ref<DownloadCacheFactory> cacheFactory;
    /// Shows the default settings in the authoring tools.
    bool useStreamingAssetAsDefault = false;
    /// Handed over when nothing is cached.
    std::string defaultLocalPath;
    StringEvent linkDefaultAction;
    StringReference url;
    DownloadEventAllowed downloadEventAllowed = DownloadEventAllowed::NONE;
    /// True when a download starts, false when it ends.
    BoolEvent dowloadState;
    /// Gets the path of the document's copy.
    StringEvent linkAction;
    bool useCredentials = false;
    std::string user;
    std::string password;
    /// Of the dialog that says that there is no document.
    LocalizedString title;
    LocalizedString description;
    /// Shown while downloading.
    Engine::Ref<Engine::Object> loadingNode;
    Engine::Ref<Engine::Image> imageLoading;
    Engine::Ref<Engine::CircleGraphic> circleLoading;
    Engine::Ref<Engine::Slider> sliderLoading;

    /// Addresses downloaded successfully during this run, by every button.
    static std::vector<std::string>& UrlAlreadyChecked();
    /// 0 while the total is unknown.
    static float ProgressOf(std::int64_t received, std::int64_t total);
    /// The last segment of the address's path, without query nor fragment; a fixed name when that is empty.
    static std::string DocumentFileName(std::string_view address);

    void Download();
    /// Refreshes the document when the author allows scripts to.
    void NewDownload();
    void SetProgress(float value);
    bool IsDownloading() const { return bool(currentDlItem); }

    void OnClick(Engine::PointerEvent& event) override;
    void OnSubmit() override;

    static void Describe(Engine::Type<UiAssetWebAction>& type);

private:
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnPause(bool paused) override;
    void OnFinished(DownloadCacheItem& item);
    bool IsInteractable();
    Engine::Routine Opening();
    /// The path of the cached document's copy, or nothing when there is none or it cannot be written.
    std::optional<std::string> WriteCachedCopy();

    Engine::Ref<Engine::Selectable> mySelectable;
    bool mLookedForSelectable = false;
    std::shared_ptr<DownloadCacheItem> currentDlItem;
};

/// Starts the download of every document button when it is enabled and whenever the application resumes.
class UiAssetWebActionPreloader : public Engine::Component {
public:
    void Refresh();

    static void Describe(Engine::Type<UiAssetWebActionPreloader>& type);

private:
    void OnEnabled() override { Refresh(); }
    void OnPause(bool paused) override;
};

} // namespace Morvana

#pragma once

#include "engine/scene/Component.h"
#include "morvana/plugins/AMorvanaPluginBase.h"

#include <optional>

namespace Morvana {

/// Finds the store's expansion files of the application, and has the store download them.
class AMorvanaObbDownloaderPlugin {
public:
    virtual ~AMorvanaObbDownloaderPlugin() = default;

    virtual void Init() = 0;
    virtual bool IsRunningOnAndroid() = 0;
    /// None when external storage is not available.
    virtual std::optional<std::string> GetExpansionFilePath() = 0;
    /// None, or the empty text, while the main expansion file is not there.
    virtual std::optional<std::string> GetMainOBBPath(const std::string& expansionFolder) = 0;
    /// Returns at once; the download goes on in the store's own screens.
    virtual void FetchOBB() = 0;
};

/// Answers where there are no expansion files: anywhere but on Android.
class MorvanaObbDownloaderNone : public AMorvanaObbDownloaderPlugin {
public:
    void Init() override {}
    bool IsRunningOnAndroid() override { return false; }
    std::optional<std::string> GetExpansionFilePath() override { return std::nullopt; }
    std::optional<std::string> GetMainOBBPath(const std::string&) override { return std::nullopt; }
    void FetchOBB() override { throw NotImplementedError("FetchOBB"); }
};

/// The registry of the expansion-file downloaders.
class MorvanaObbDownloader : public AMorvanaPluginBase<AMorvanaObbDownloaderPlugin, MorvanaObbDownloaderNone> {};

/// Plays the store on a machine without one, for tests and the developer scene: the expansion folder is one of the
/// persistent data folder, and a download writes the main file there after a delay.
class ObbDownloaderStandIn : public AMorvanaObbDownloaderPlugin {
public:
    enum class Outcome {
        Present,     ///< The main file is there from the start.
        Missing,     ///< It is not there, and a download never brings it.
        Downloading, ///< A download brings a good file.
        Failed,      ///< A download brings a damaged file.
    };

    static constexpr const char* kMainFileName = "main.1.obb";

    Outcome outcome = Outcome::Present;
    /// How long a download takes, on the device's steady clock.
    double downloadSeconds = 2;
    /// The bundle that a good file holds; the stand-in packs it when it first needs it.
    std::string bundleFolder;

    void Init() override;
    bool IsRunningOnAndroid() override { return true; }
    std::optional<std::string> GetExpansionFilePath() override;
    std::optional<std::string> GetMainOBBPath(const std::string& expansionFolder) override;
    void FetchOBB() override;

    int FetchCount() const { return mFetches; }

private:
    void WriteMainFile(bool good);

    std::optional<double> mArrival;
    int mFetches = 0;
};

/// Registers a stand-in of the store while it is enabled, as a developer scene wants it.
class ObbDownloaderStandInBehaviour : public Engine::Component {
public:
    ObbDownloaderStandIn::Outcome outcome = ObbDownloaderStandIn::Outcome::Present;
    float downloadSeconds = 2;
    /// A folder of the application's content, packed as the main file's bundle.
    std::string bundleFolder;

    static void Describe(Engine::Type<ObbDownloaderStandInBehaviour>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    std::shared_ptr<ObbDownloaderStandIn> mStandIn;
};

} // namespace Morvana

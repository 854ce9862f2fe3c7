#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Task.h"
#include "morvana/media/panorama/Info360.h"

#include <optional>
#include <string>

namespace Morvana {

class PanoramaLoader;
struct PanoramaRecord;

/// What a cube and a sphere of a panorama viewer share: the load of a folder into the view, whose steps that differ
/// each fills in, and the fade in once its pictures are read.
class Panorama360Behaviour : public Engine::Component {
public:
    using SourceType = PanoramaSourceType;

    /// Seconds.
    float fadeTime = 0.5f;

    void StopLoading();
    /// Takes the pictures off the view.
    virtual void UnLoad360() = 0;

    float Alpha() const { return mAlpha; }
    void SetAlpha(float alpha);
    bool IsLoading() const { return bool(mLoad); }

    static float GetPlaterformYawOffset() { return 0; }

protected:
    /// Stops a running load, and starts one of the folder at `path`.
    void StartLoad(std::string path, std::string imageExtension, std::string maskExtension);
    /// Stops a running load, and starts one of these paths; none shows nothing.
    void StartLoad(std::optional<PanoramaFolderPaths> paths);
    void OnDisabled() override;

    // The steps of a load that differ.

    /// Empty until `Init`.
    virtual Engine::Ref<PanoramaLoader> Loader() const = 0;
    /// The view shows the fade, and only when it is not 0.
    virtual void ShowAlpha(float alpha) = 0;
    /// Whether the wait indicator's object is up from the start of a load, before anything is read.
    virtual bool ShowsWheelAtStart() const = 0;
    /// Keeps the record of the folder, none at the start of a load or for a folder without one, and gives it typed.
    virtual const PanoramaInfo360* KeepRecord(const PanoramaRecord* record) = 0;
    /// Reads the view's pictures, none without a folder, and gives whether the wait indicator is up.
    virtual Engine::RoutineOf<bool> ReadPictures(std::optional<PanoramaFolderPaths> paths) = 0;
    /// Places the record's points of interest, when there is a record and the loader places them.
    virtual Engine::Routine PlaceMarkers() = 0;
    /// The last step before the fade in; nothing by default.
    virtual void BeforeFade() {}

private:
    Engine::Routine LoadRoutine(std::optional<PanoramaFolderPaths> paths);

    Engine::RoutineHandle mLoad;
    float mAlpha = 0;
};

} // namespace Morvana

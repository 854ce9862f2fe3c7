/*
 * Runs the load of a panorama folder as one routine: hide the view, read and apply the record,
 * read the pictures, place the markers, fade in. Derived views fill in the steps, and mLoad holds
 * the current load so that a new one or a disable can stop it.
 */
#include "morvana/media/panorama/Panorama360Behaviour.h"

#include "morvana/media/panorama/PanoramaLoader.h"

using namespace Engine;

namespace Morvana {

void Panorama360Behaviour::SetAlpha(float alpha) {
    // The value starts at 0, so a first call with 0 does not reach ShowAlpha.
    if (alpha == mAlpha)
        return;
    mAlpha = alpha;
    ShowAlpha(alpha);
}

void Panorama360Behaviour::StartLoad(std::string path, std::string imageExtension, std::string maskExtension) {
    StartLoad(Loader()->FolderPaths(path, imageExtension, maskExtension));
}

void Panorama360Behaviour::StartLoad(std::optional<PanoramaFolderPaths> paths) {
    mLoad.Stop();
    mLoad = Start(LoadRoutine(std::move(paths)));
}

void Panorama360Behaviour::StopLoading() {
    if (!mLoad)
        return;
    if (const Ref<PanoramaLoader> loader = Loader())
        loader->ActivateLoadingWheel(false);
    mLoad.Stop();
    mLoad = {};
}

void Panorama360Behaviour::OnDisabled() {
    if (const Ref<PanoramaLoader> loader = Loader()) {
        loader->ActivateLoadingWheel(false);
        loader->ClearMarkers();
    }
    // The load is stopped before the pictures are taken off, otherwise it could put new ones on
    // afterwards.
    mLoad.Stop();
    mLoad = {};
    UnLoad360();
}

Routine Panorama360Behaviour::LoadRoutine(std::optional<PanoramaFolderPaths> paths) {
    PanoramaLoader& loader = *Loader();
    SetAlpha(0);
    loader.ActivateLoadingWheel(ShowsWheelAtStart());
    KeepRecord(nullptr);
    std::shared_ptr<PanoramaRecord> record;
    if (paths) {
        RoutineOf<std::shared_ptr<PanoramaRecord>> reading = loader.ReadRecord(*paths);
        AWAIT(reading);
        record = reading.Result();
    }
    const PanoramaInfo360* info = KeepRecord(record.get());
    loader.ApplyInfoSettings(info);
    // The yaw turns this object, while the pitch goes to the camera with its sign flipped: 10
    // becomes -10.
    GetObject().SetLocalEulerAngles({0, (info ? info->startOffset.y : 0) + GetPlaterformYawOffset(), 0});
    loader.ResetCamera(info ? -info->startOffset.x : 0);

    RoutineOf<bool> pictures = ReadPictures(paths);
    AWAIT(pictures);
    const bool shown = pictures.Result();
    AWAIT(Wait::NextFrame());
    // Without pictures, an indicator raised at the start still has to be taken down.
    if (shown)
        loader.HideLoadingWheel();
    else if (ShowsWheelAtStart())
        loader.ActivateLoadingWheel(false);

    loader.ClearMarkers();
    if (info && loader.poiState) {
        Routine placing = PlaceMarkers();
        AWAIT(placing);
    }
    BeforeFade();

    Routine fade = Over(fadeTime, [this](float t) { SetAlpha(t); });
    AWAIT(fade);
    AWAIT(Wait::NextFrame());
}

} // namespace Morvana

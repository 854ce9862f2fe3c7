/*
 * Puts six face pictures on six materials of one renderer, either in a routine that loads them one
 * by one under the loading panel, or in one blocking call without it. Both ways pair pictures with
 * materials by their index in the face order. Disabling the component takes the pictures off
 * again.
 */
#include "morvana/media/panorama/Load360.h"

#include "engine/assets/Resources.h"
#include "engine/locale/Localization.h"
#include "engine/render/TextureRequest.h"
#include "morvana/ui/messages/LoadingPanelManager.h"

using namespace Engine;

namespace Morvana {

// The ids must stay in the order of kFaceNames, since the loaders use one index for both. Ids may
// repeat: with front and top both at 2, top is loaded later and its picture remains.
std::array<Material*, 6> Load360::Materials() {
    const std::vector<Shared<Material>>& materials = targetRenderer->OwnMaterials();
    std::array<Material*, 6> faces{};
    const std::array ids{materialIdBack, materialIdBottom, materialIdFront,
                         materialIdLeft, materialIdRight,  materialIdTop};
    // A negative place turns into a huge index in the cast, so it throws from at() just as one
    // past the end does.
    for (size_t face = 0; face < faces.size(); ++face)
        faces[face] = materials.at(size_t(ids[face])).Get();
    return faces;
}

void Load360::LoadFromRessources(std::string path) {
    Start(LoadRoutine(std::move(path)));
}

// The path is taken by value because later frames still read it, long after the caller's string
// may be gone.
Routine Load360::LoadRoutine(std::string path) {
    // A scene opened on its own has no loading panel; one made now would have nothing to show.
    LoadingPanelManager* panel = showLoadingUi ? LoadingPanelManager::Existing() : nullptr;
    if (panel) {
        panel->ShowPanel(LoadingPanelManager::LoadingType::determined, true);
        panel->SetInfo(useTranslation ? Localization::Get().Translate(loadingText) : loadingText);
        panel->SetProgress(0);
    }
    // Looked up once and held across the waits, so the renderer has to keep these materials while
    // the routine runs.
    const std::array<Material*, 6> materials = Materials();
    float progress = 0;
    for (size_t face = 0; face < materials.size(); ++face) {
        const ResourceTextureRequest request(path + std::string(kFaceNames[face]));
        // Decoding tells no progress of its own: a face counts when it is done.
        while (!request.IsDone()) {
            if (panel)
                panel->SetProgress(progress);
            AWAIT(Wait::NextFrame());
        }
        // A face that fails leaves its material's former picture in place, and the progress still
        // advances.
        if (request.IsSuccess() && materials[face])
            materials[face]->SetMainTexture(request.Result());
        progress += 1.f / 6;
    }
    // The loop shows only the faces finished before the current one, 5/6 at most, so the full bar
    // is set here.
    if (panel)
        panel->SetProgress(1);
    // Pictures no longer referenced are released with their last holder: there is nothing more to ask for.
    AWAIT(Wait::NextFrame());
    if (panel)
        panel->HidePanel(false);
}

// Blocks until all six are loaded, and shows no progress.
void Load360::LoadFromRessourcesSynchrone(const std::string& path) {
    const std::array<Material*, 6> materials = Materials();
    for (size_t face = 0; face < materials.size(); ++face) {
        // A missing picture sets none.
        if (const Shared<Texture> texture = Resources::Load<Texture>(path + std::string(kFaceNames[face])))
            if (materials[face])
                materials[face]->SetMainTexture(texture);
    }
}

void Load360::UnLoad360() {
    for (Material* material : Materials())
        if (material)
            material->SetMainTexture(nullptr);
}

void Load360::OnDisabled() {
    // Materials() uses the renderer without a check, so an unset one has to be caught here.
    if (targetRenderer)
        UnLoad360();
}

void Load360::Describe(Type<Load360>& type) {
    type.Setting("targetRenderer", &Load360::targetRenderer)
        .Setting("materialIdBack", &Load360::materialIdBack)
        .Setting("materialIdBottom", &Load360::materialIdBottom)
        .Setting("materialIdFront", &Load360::materialIdFront)
        .Setting("materialIdLeft", &Load360::materialIdLeft)
        .Setting("materialIdRight", &Load360::materialIdRight)
        .Setting("materialIdTop", &Load360::materialIdTop)
        .Setting("showLoadingUi", &Load360::showLoadingUi)
        .Setting("useTranslation", &Load360::useTranslation)
        .Setting("loadingText", &Load360::loadingText)
        .Operation("LoadFromRessources", &Load360::LoadFromRessources)
        .Operation("LoadFromRessourcesSynchrone", &Load360::LoadFromRessourcesSynchrone)
        .Operation("UnLoad360", &Load360::UnLoad360);
}

} // namespace Morvana

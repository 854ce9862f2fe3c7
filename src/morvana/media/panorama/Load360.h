#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Routine.h"

namespace Morvana {

/// The older way to show a cube panorama: the six face pictures of a folder of the built-in resources become the main
/// textures of six materials of one renderer, with the loading panel showing the progress.
class Load360 : public Engine::Component {
public:
    /// The faces' pictures, after the folder: back, bottom, front, left, right and top, in the order of loading.
    static constexpr std::array<std::string_view, 6> kFaceNames{"/Cube360_back", "/Cube360_bottom", "/Cube360_front",
                                                                "/Cube360_left", "/Cube360_right",  "/Cube360_top"};

    /// Its own copies of the materials are changed, so that no other renderer shows the faces.
    Engine::Ref<Engine::MeshRenderer> targetRenderer;
    // Places in the renderer's material list.
    int materialIdBack = 0;
    int materialIdBottom = 0;
    int materialIdFront = 0;
    int materialIdLeft = 0;
    int materialIdRight = 0;
    int materialIdTop = 0;
    bool showLoadingUi = true;
    /// Whether `loadingText` is a term rather than the text itself.
    bool useTranslation = true;
    std::string loadingText = "MenuLoading/CHARGEMENT";

    /// Loads the folder's faces one after the other, a frame at least each. A second call runs beside the first.
    void LoadFromRessources(std::string path);
    /// Loads the six at once.
    void LoadFromRessourcesSynchrone(const std::string& path);
    /// Takes the pictures off the six materials.
    void UnLoad360();

    static void Describe(Engine::Type<Load360>& type);

private:
    void OnDisabled() override;
    Engine::Routine LoadRoutine(std::string path);
    /// The six materials, in the order of `kFaceNames`. Throws for a place outside the list.
    std::array<Engine::Material*, 6> Materials();
};

} // namespace Morvana

#pragma once

#include "morvana/validation/AMorvanaSceneModule.h"

namespace Morvana {

class LayerController;
class LayerModel;

/// Turns the floors of a building model into the layers and items of the scene's floor model.
///
/// Its static operations edit that model for all modules. They look it up at each call; in a scene without one they
/// change nothing and find nothing. A layer is found by the *end* of its name, so "R1" finds "3D/LAYERS/R1".
class MorvanaSceneModule_LayerController : public AMorvanaSceneModule {
public:
    using Names = std::vector<std::string>;

    /// How the terms that name layers begin.
    static constexpr std::string_view kLayerPrefix = "3D/LAYERS/";

    MorvanaSceneModule_LayerController();

    void Test() override;
    void Process() override;

    // The first on an active object, enabled or not.
    static LayerModel* GetLayerModel();
    static LayerController* GetLayerController();

    static const Names& GetLayers();
    static std::optional<std::string> GetFullLayerName(std::string_view value);
    /// -1 when there is none.
    static int GetLayerIndex(std::string_view layerName);
    static bool HasLayer(std::string_view value) { return GetLayerIndex(value) >= 0; }
    static bool IsValidLayer(std::string_view value);

    /// The code of the layer that an object's name points to: its short code, or else the last piece of that.
    /// A name that does not follow the pattern has the empty code, which finds the first layer.
    static std::optional<std::string> DecodeLayer(const Engine::Object& object);
    /// Stricter: the name must follow the pattern, and only its short code is tried.
    static std::optional<std::string> DecodeLayer(std::string_view name);

    /// Tells whether the new layer's term has a translation.
    static bool AddLayer(std::string_view value, std::string_view prefix);
    static void AddLayer(const Engine::Object& target, std::string_view prefix);
    /// Has no effect: removing one layer would shift the bits of every mask.
    static void RemoveLayer(std::string_view) {}
    static void RemoveAllLayers();

    static bool HasGroup(std::string_view value);
    /// Has no effect: a group exists through its items.
    static void AddGroup(std::string_view) {}
    static void RemoveGroup(std::string_view value);
    static Names GetGroups();

    static bool RemoveObject(const Engine::Object& target);
    static void RemoveAllObjects();
    /// Shown on its own layer only; skipped when its name points to none.
    static void AddObject(Engine::Object& target, std::string_view groupName);
    static void AddObject(Engine::Object& target, std::string_view layerName, std::string_view groupName, bool toTop,
                          bool includeStartLayer);
    /// A name that finds no layer sets bit 63.
    static void AddObject(Engine::Object& target, std::string_view groupName, const Names& activationLayers);
    /// The layers above or below a start, which counts as the lowest when it finds none.
    static Names GetActivationLayers(std::string_view startLayerName, bool toTop, bool includeStartLayer);

private:
    struct Floor {
        Engine::Object* node;
        std::string code;
    };

    /// From the basements up to the roof, with the summary written.
    std::vector<Floor> SortFloors(const Engine::Object* building);
    void AddFurniture(const Engine::Object* furniture) const;
    void AddColliders(const Engine::Object* colliders) const;
};

} // namespace Morvana

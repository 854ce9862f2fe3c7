#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"

namespace Morvana {

/// Brings a site to life with moving items, typically cars on its roads: at random intervals it copies a path (a
/// template whose clip moves a carrier along a route), puts a model drawn by weight on the carrier, varies its look by
/// a texture or a paint colour, and lets it run until its clip has played.
///
///     { "type": "AnimatedItemSpawner", "spawnTime": [4, 9], "curves": ["/Paths/North"],
///       "models": { "objList": [{ "obj": "/Cars/Hatchback", "weight": 3 }] } }
class AnimatedItemSpawner : public Engine::Component {
public:
    /// A template or a texture with its weight in the draws.
    template <class T>
    struct ObjectData {
        T obj{};
        /// 1 to 10.
        int weight = 1;

        static void Describe(Engine::Type<ObjectData>& type) {
            type.Setting("obj", &ObjectData::obj).Setting("weight", &ObjectData::weight);
        }
    };

    template <class T>
    struct Objects {
        std::vector<ObjectData<T>> objList;

        /// The sum of the weights.
        int GetCount() const;
        /// The entry whose share of [0, GetCount) holds a draw; the first one, with a log line, when none does.
        ObjectData<T> GetData(int _index) const;

        static void Describe(Engine::Type<Objects>& type) { type.Setting("objList", &Objects::objList); }
    };

    struct ColorData {
        Engine::Color color;
        /// 1 to 10.
        int weight = 1;

        static void Describe(Engine::Type<ColorData>& type);
    };

    struct Colors {
        std::vector<ColorData> colorList;

        int GetCount() const;
        ColorData GetData(int _index) const;

        static void Describe(Engine::Type<Colors>& type);
    };

    // Starter
    /// Items created at once when enabled, spread along their paths; 0 to 10.
    int numberOfModelsAtStart = 0;
    /// Range (min, max) of the delay between two items, in seconds, both ends included.
    Engine::Vector2 spawnTime;
    // Animations
    /// Each carries a clip player whose default clip moves its first child, or itself.
    std::vector<Engine::Prototype<>> curves;
    // 3D
    Objects<Engine::Prototype<>> models;
    // Textures
    bool randomTexture = false;
    /// Varies the look by paint colour rather than by texture.
    bool isHDRPP = false;
    /// The texture property set in texture mode.
    std::string slotTextureName = "_DetailAlbedoMap";
    /// Part of the names of the materials recoloured in colour mode.
    std::string partialMaterialName = "CAR_Peinture";
    Objects<Engine::Shared<Engine::Texture>> textures;
    Colors colors;

    /// Creates one item at a progress of 0 to 1 along its path.
    void CreateNewItem(float percent);
    /// Starts one more spawning chain beside those that run.
    void NewCarIsReady();

    float TimeBeforeNextModel() const { return timeBeforeNextModel; }
    int ModelCreatedCount() const { return modelCreatedCount; }

    static void Describe(Engine::Type<AnimatedItemSpawner>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Engine::Routine Spawning();
    void Recolour(Engine::Object& child, Engine::Color color) const;
    void Retexture(Engine::Object& child, int textureDraw) const;

    float timeBeforeNextModel = 0;
    int modelCreatedCount = 0;
};

/// Ends one spawned item: destroys its object once the rest of its path's clip has played.
class AnimatedItemLife : public Engine::Component {
public:
    /// Schedules the end after the part of the default clip that is left from `percent` (0 to 1) on.
    void Init(float percent);
    void AnimationIsOver();

    static void Describe(Engine::Type<AnimatedItemLife>& type);

private:
    Engine::Ref<Engine::ClipPlayer> animation;
};

} // namespace Morvana

#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "morvana/toolbox/maths/Ranges.h"
#include "morvana/ui/tween/TweenBase.h"

namespace Morvana {

/// Fades the volume of the audio source on its object between two volumes.
class TweenAudioSource : public TweenBase {
public:
    /// Takes the object's tween, adding one when it has none, and plays it forward from wherever the source's volume
    /// lies between the two.
    static TweenAudioSource& TweewAudio(Engine::Object& object, float _fromVolume, float _toVolume, float _duration);

    float mValue() const override;
    void SetValue(float position) override;
    void Init() override;

    static void Describe(Engine::Type<TweenAudioSource>& type);

private:
    Engine::Ref<Engine::AudioSource> source;
    float fromVolume = 0;
    float toVolume = 0;
};

/// Moves a colour property of its renderer's own material between two colours.
class TweenMaterialColor : public TweenBase {
public:
    Engine::Ref<Engine::MeshRenderer> target;
    std::string propertyName;
    Engine::Color color1{0, 0, 0, 1};
    Engine::Color color2{1, 1, 1, 1};

    const std::string& MaterialProperty() const { return propertyName; }

    float mValue() const override { return currentValueCached; }
    void SetValue(float position) override;
    void Init() override;

    static void Describe(Engine::Type<TweenMaterialColor>& type);

private:
    Engine::Shared<Engine::Material> _material;
    float currentValueCached = 0;
};

/// Moves colour properties of several materials along a curve each.
class TweenMaterialColorMulti : public TweenBase {
public:
    struct MaterialTarget {
        Engine::Ref<Engine::MeshRenderer> mRenderer;
        int materialId = 0;
        std::string propertyName;
        /// Changes the shared material, and so every object that uses it, instead of a copy of its own.
        bool useSharedMaterial = false;
        Engine::Color color1{0, 0, 0, 1};
        Engine::Color color2{1, 1, 1, 1};
        Engine::Curve curve = Engine::Curve::Linear();

        const std::string& MaterialProperty() const { return propertyName; }
        /// The names that an editor could offer; there are none to offer.
        static std::vector<std::string> PropertyNameList() { return {}; }

        void Init();
        void Set(float value) const;

        static void Describe(Engine::Type<MaterialTarget>& type);

    private:
        Engine::Shared<Engine::Material> _material;
    };

    std::vector<MaterialTarget> targets;

    /// 0 until a value has been applied.
    float mValue() const override { return currentValueCached < 0 ? 0 : currentValueCached; }
    void SetValue(float position) override;
    void Init() override;

    static void Describe(Engine::Type<TweenMaterialColorMulti>& type);

private:
    /// -1 until a value has been applied, so that the first always differs.
    float currentValueCached = -1;
};

/// Moves a float property of its renderer's own material across a range.
class TweenMaterialValue : public TweenBase {
public:
    Engine::Ref<Engine::MeshRenderer> target;
    std::string propertyName;
    RangeFloat propertyRange{0, 1};

    float mValue() const override;
    void SetValue(float position) override;
    void Init() override;

    static void Describe(Engine::Type<TweenMaterialValue>& type);

private:
    Engine::Shared<Engine::Material> _material;
};

} // namespace Morvana

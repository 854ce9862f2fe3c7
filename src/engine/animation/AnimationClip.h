#pragma once

#include "engine/base/Curve.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

class Object;

/// A motion stored as curves over seconds, each bound to a property of the object found by a path below the one that
/// plays it: "" is that object itself, "Door/Leaf" a grandchild.
///
///     "clip": { "curves": [{ "path": "Leaf", "property": "localRotation.y", "curve": [[0, 0, 0, 0], [1, 0.7, 0, 0]] }]
///     }
///
/// The properties are those of the transform: "localPosition.x" to ".z", "localRotation.x" to ".w" and "localScale.x"
/// to ".z".
struct AnimationClip {
    struct Binding {
        std::string path;
        std::string property;
        Curve curve;

        static void Describe(Type<Binding>& type);
    };

    std::string name;
    std::vector<Binding> curves;

    /// Replaces the curve bound to that path and property, or adds it.
    void SetCurve(std::string path, std::string property, Curve curve);
    const Curve* FindCurve(std::string_view path, std::string_view property) const;
    /// Up to the last key of any curve.
    float Length() const;
    bool IsEmpty() const { return curves.empty(); }

    static bool IsKnownProperty(std::string_view property);

    static void Describe(Type<AnimationClip>& type);
};

/// A clip tied to the objects below a root, looked up once, so that sampling finds nothing and allocates nothing.
class ClipBinding {
public:
    ClipBinding() = default;
    /// Warns once about each path that leads nowhere and each property that is not known, and leaves those out.
    ClipBinding(const AnimationClip& clip, const Object& root);

    /// Writes the clip's values at `time`. A `weight` below 1 blends them with the values that the properties had
    /// when the clip was bound.
    void Sample(float time, float weight = 1) const;
    /// Gives back the values that the properties had when the clip was bound.
    void Restore() const;

    bool IsEmpty() const { return mTargets.empty(); }

private:
    // Ten channels of a transform, in the order of the properties' names.
    enum class Channel : std::uint8_t {
        PositionX,
        PositionY,
        PositionZ,
        RotationX,
        RotationY,
        RotationZ,
        RotationW,
        ScaleX,
        ScaleY,
        ScaleZ
    };
    /// A curve whose keys lie in `mKeys`, beside those of the others, which keeps a frame's reading together.
    struct Channelled {
        std::uint32_t firstKey = 0;
        std::uint32_t keyCount = 0;
        float rest = 0;
        Channel channel{};
    };
    /// The channels of one object, which lie side by side in `mChannels`.
    struct Target {
        Ref<Object> object;
        std::uint32_t first = 0;
        std::uint32_t count = 0;
        bool position = false;
        bool rotation = false;
        bool scale = false;
        /// Whether a part is animated only in some of its components, and so must be read first.
        bool partialPosition = false;
        bool partialRotation = false;
        bool partialScale = false;
    };

    static bool ChannelOf(std::string_view property, Channel& channel);
    static float Current(const Object& object, Channel channel);
    float Value(const Channelled& channelled, const Object& object, float time, float weight) const;
    void Write(float time, float weight) const;

    std::vector<Target> mTargets;
    std::vector<Channelled> mChannels;
    std::vector<Curve::Key> mKeys;
};

} // namespace Engine

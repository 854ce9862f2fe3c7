#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/canvas/UiRect.h"

#include <map>

namespace Morvana {

/// The whole placement of one UI rectangle, as a value: captured from it, written back, or blended between two.
struct LayoutSytemRectData {
    Engine::Vector3 localPosition;
    /// Euler angles in degrees, each in 0..360.
    Engine::Vector3 localRotation;
    Engine::Vector3 localScale;
    /// The anchored position, with the depth of the local position.
    Engine::Vector3 anchoredPosition3D;
    Engine::Vector2 anchorMax;
    Engine::Vector2 anchorMin;
    Engine::Vector2 pivot;
    Engine::Vector2 sizeDelta;

    LayoutSytemRectData() = default;
    /// Captures the rectangle at once: a rectangle converts to its placement.
    LayoutSytemRectData(const Engine::UiRect& rect) { CopyRect(rect); }

    void CopyRect(const Engine::UiRect& rect);
    /// In field order, so that the anchored position overrides the local one and the size comes last.
    void RestoreRect(Engine::UiRect& rect) const;
    /// Writes the placement a share `t` (clamped to 0..1) of the way; the rotation is a normalised linear blend.
    static void Lerp(Engine::UiRect& rect, const LayoutSytemRectData& from, const LayoutSytemRectData& to, float t);

    bool operator==(const LayoutSytemRectData&) const = default;

    static void Describe(Engine::Type<LayoutSytemRectData>& type);
};

/// One element's placement and active flag in one named layout.
struct LayoutStateEntry {
    std::string layoutName;
    Engine::Ref<Engine::UiRect> rTarget;
    bool isActive = false;
    Engine::Vector3 localPosition;
    Engine::Vector3 localRotation;
    Engine::Vector3 localScale;
    Engine::Vector3 anchoredPosition3D;
    Engine::Vector2 anchorMax;
    Engine::Vector2 anchorMin;
    Engine::Vector2 pivot;
    Engine::Vector2 sizeDelta;

    /// Captures the element's own active flag and its placement.
    void SaveTargetLayout();
    void LoadTargetLayout() const;

    LayoutSytemRectData Data() const;
    void SetData(const LayoutSytemRectData& data);

    static void Describe(Engine::Type<LayoutStateEntry>& type);
};

/// The same, with the placement held as one record.
struct AnimatedLayoutStateEntry {
    std::string layoutName;
    Engine::Ref<Engine::UiRect> rTarget;
    bool isActive = false;
    LayoutSytemRectData data;

    void SaveTargetLayout();
    void LoadTargetLayout() const;

    static void Describe(Engine::Type<AnimatedLayoutStateEntry>& type);
};

/// Named layouts of a fixed set of UI elements: one stored entry per (layout name, element).
///
/// A layout's index in `layoutNames` is its layer id. The entries are captured by the authoring tools and stored with
/// the scene; the cache of each layer's entries is built once, so later edits of the list are seen only by a new
/// component.
template <class Entry>
class LayoutStates : public Engine::Component {
public:
    std::vector<std::string> layoutNames;
    std::vector<Engine::Ref<Engine::UiRect>> rectTargetsList;
    std::vector<Entry> layoutEntry;
    /// Indices into `layoutEntry`, per layer id.
    std::map<int, std::vector<std::size_t>> cacheLayoutDict;

    int CurrentLayer() const { return mCurrentLayer; }
    /// Applies the layer unless it is the current one already.
    void SetCurrentLayer(int layer);
    /// Empty when there is no name for the current layer.
    std::string CurrentLayerName() const;
    /// The first layer of that name, by ordinal comparison.
    void SetCurrentLayerName(const std::string& name);
    virtual void SetLayout(int id) = 0;

    void Init();
    void BuildCacheDictionary();
    /// Removes the entries of a name or an element that the component no longer has.
    void CleanLayerSystemEntries();
    /// Leaves exactly one entry per (name, element) pass: new ones hold false and zeros.
    void FixUiLayoutSystemEntries();

    const Entry* GetEntry(std::string_view lName, const Engine::Object& object) const;
    std::vector<const Entry*> GetEntries(std::string_view lName) const;
    std::vector<const Entry*> GetEntries(const Engine::Object& object) const;

    static void Describe(Engine::Type<LayoutStates>& type);

protected:
    /// Inits, and checks the id: false, with a warning, for one out of range.
    bool Admit(int id);
    /// Loads every entry of the layer, in order.
    void Apply(int id) const;
    std::vector<const Entry*> EntriesOf(int id) const;

    int mCurrentLayer = 0;

private:
    void OnEnabled() override { Init(); }

    bool mIsInit = false;
};

/// Switches a set of UI elements between named layouts at once: one panel's portrait and landscape arrangements.
class VornUiLayoutSystem : public LayoutStates<LayoutStateEntry> {
public:
    using LayoutSytemEntry = LayoutStateEntry;

    void SetLayout(int id) override;

    static void Describe(Engine::Type<VornUiLayoutSystem>& type);
};

/// The same named layouts, with a switch that can glide every element from where it stands to its stored place.
class AnimatedUiLayoutSystem : public LayoutStates<AnimatedLayoutStateEntry> {
public:
    using LayoutSytemEntry = AnimatedLayoutStateEntry;

    bool animateTransition = false;
    /// Seconds; at 0 or less a switch applies at once.
    float transitionTime = 0.5f;

    void SetLayout(int id) override;
    /// Applies the current layer at once.
    void SetLayoutImmediate();
    bool IsTransitioning() const { return mTransition.IsRunning(); }

    static void Describe(Engine::Type<AnimatedUiLayoutSystem>& type);

private:
    Engine::Routine Transition();

    struct Glide {
        Engine::Ref<Engine::UiRect> target;
        LayoutSytemRectData from;
        LayoutSytemRectData to;
    };

    Engine::RoutineHandle mTransition;
    /// The moves of the running transition, kept so that the next one reuses their room.
    std::vector<Glide> mGlides;
};

} // namespace Morvana

#pragma once

#include "morvana/bindings/BindingComponent.h"
#include "morvana/building/labels/PointOfInterestOverlay2.h"

namespace Morvana {

/// Puts a label on each child of a branch of the scene, with a value, a name and a text made from the child's name.
class InfoPoiHelperBehaviour : public BindingComponent {
public:
    struct stringModifier {
        struct stringModifierReplaceItem {
            std::string mOld; ///< A rule with nothing to find does nothing.
            std::string mNew;

            std::string Process(std::string text) const;

            static void Describe(Engine::Type<stringModifierReplaceItem>& type);
        };

        std::string prefix;
        std::string suffix;
        std::vector<stringModifierReplaceItem> replaceBy;

        /// The replacements in order, then the prefix and the suffix.
        std::string Process(std::string text) const;

        static void Describe(Engine::Type<stringModifier>& type);
    };

    /// One branch, with the labels made for it.
    class InfoPoiHelperBehaviourItem {
    public:
        Engine::Ref<Engine::Object> target;
        bool useRecursive = false;
        Engine::Prototype<PointOfInterestOverlay2> blueprintModel;
        /// Shows or hides all of the labels.
        Engine::Shared<BooleanVariable> mState;
        /// Receives the value of the label that is switched on, or the empty text.
        Engine::Shared<StringVariable> mValue;
        /// Keeps only the children whose value is a term.
        bool filterByLocalization = true;
        std::string regexFilter;
        bool inverseRegFilter = false;
        stringModifier valueModifier;
        stringModifier nameModifier;
        stringModifier textModifier;

        /// Makes the labels, and listens to them on behalf of `owner`. From here on the item must stay in place.
        void Init(Engine::Trackable& owner);
        /// With `recursive`, each child comes after all that is below it.
        static std::vector<Engine::Object*> GetChilds(const Engine::Object& parent, bool recursive);

        /// The terms that children of the branch lack, and so the labels that it leaves out, with the children's paths.
        /// None when the branch does not keep only terms.
        std::vector<std::pair<std::string, std::string>> MissingTerms() const;

        void MState_OnChanged() const;
        void OnPoiToogleChange() const;

        static void Describe(Engine::Type<InfoPoiHelperBehaviourItem>& type);

    private:
        bool PassesFilter(const std::string& value) const;

        std::vector<std::pair<Engine::Ref<PointOfInterestOverlay2>, std::string>> mDict;
    };

    std::vector<InfoPoiHelperBehaviourItem> mItems;

    void Init();

    static void Describe(Engine::Type<InfoPoiHelperBehaviour>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    /// Two frames after enabling, when the labels exist: starts following each branch's `mState`.
    void LateEnable();

    Engine::RoutineHandle mLateEnable;
    bool mIsInit = false;
};

} // namespace Morvana

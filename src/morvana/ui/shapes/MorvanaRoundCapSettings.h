#pragma once

#include "morvana/ui/shapes/UIRoundImage.h"

namespace Morvana {

/// Rounds images by their object's place among its siblings, so that a row of buttons reads as one rounded bar.
class MorvanaRoundCapSettings : public Engine::Component {
public:
    using Settings = Rounding;

    /// Added to the row's object, to tell its members when it changes.
    class MorvanaRoundCapSettingsParent : public Engine::Component {
    public:
        Engine::Event<> onChangeEvent;

    private:
        void OnChildrenChanged() override { onChangeEvent.Raise(); }
    };

    std::vector<Engine::Ref<UIRoundImage>> targets;
    Settings startSettings;
    Settings middleSettings;
    Settings endSettings;
    Settings singleSettings;

    void Process();

    static void Describe(Engine::Type<MorvanaRoundCapSettings>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnParentChanged() override;

    const Settings& SettingsForPlace() const;

    Engine::Ref<MorvanaRoundCapSettingsParent> mRow;
};

} // namespace Morvana

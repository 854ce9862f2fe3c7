#pragma once

#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/Button.h"

namespace Morvana {

class LocalizeToggleItem;

/// A button that switches a whole group of toggles on or off, and shows whether all, some or none are on.
class LocalizeToggle : public Engine::Component {
public:
    std::vector<Engine::Ref<LocalizeToggleItem>> items;
    /// That of its own object when empty.
    Engine::Ref<Engine::Button> localizeBtn;
    Engine::Ref<Engine::Image> iconBtn;
    Engine::Shared<Engine::Sprite> spriteAllChecked;
    Engine::Shared<Engine::Sprite> spriteNone;
    Engine::Shared<Engine::Sprite> spriteSomeChecked;
    Engine::Ref<Engine::RichLabel> labelBtn;
    std::string textAllChecked;
    std::string textNone;
    std::string textSomeChecked;

    void Add(LocalizeToggleItem& item);
    void Refresh();
    void OnClickButton();

    static void Describe(Engine::Type<LocalizeToggle>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    /// Also forgets the items that were destroyed.
    size_t CountOn();
};

/// Makes its object's toggle a member of such a group.
class LocalizeToggleItem : public Engine::Component {
public:
    /// The first of the scene when empty.
    Engine::Ref<LocalizeToggle> localizeToggle;

    bool State() const;
    void ForceToggleState(bool state);
    void OnToggleChanged() { localizeToggle->Refresh(); }

    static void Describe(Engine::Type<LocalizeToggleItem>& type);

private:
    void OnEnabled() override;
};

} // namespace Morvana

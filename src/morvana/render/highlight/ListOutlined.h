#pragma once

#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/Toggle.h"
#include "morvana/render/highlight/MeshOverlays.h"
#include "morvana/ui/menus/UiListAdapter.h"

namespace Morvana {

/// A row of the list of outlined objects: the object's name, and a check box that shows or hides it.
class OutlinedUiItem : public Engine::Component {
public:
    Engine::Ref<Engine::Label> mText;

    OutlinedBehaviour* Outlined() const { return mOutlined.Get(); }
    void SetOutlined(OutlinedBehaviour* outlined);
    /// Shows or hides the row's object; wired to the check box.
    void SetVisible(bool s);

    static void Describe(Engine::Type<OutlinedUiItem>& type);

private:
    void OnEnabled() override;

    Engine::Ref<OutlinedBehaviour> mOutlined;
    Engine::Ref<Engine::Toggle> mToggle;
};

/// Lists, once, the outlined objects under a node, one row each.
class ListOutlined : public Engine::Component {
public:
    Engine::Ref<Engine::Object> target;
    Engine::Ref<UiListAdapter> adapter;

    void Init();
    void HandleOnNewItemDelegate(const Engine::Ref<OutlinedBehaviour>& item, Engine::Object& go) const;

    static void Describe(Engine::Type<ListOutlined>& type);

private:
    void OnEnabled() override { Init(); }

    bool mIsInit = false;
};

} // namespace Morvana

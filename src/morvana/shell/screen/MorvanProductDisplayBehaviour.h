#pragma once

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Label.h"
#include "morvana/shell/catalogue/CatalogueData.h"
#include "morvana/toolbox/SingletonTemplate.h"
#include "morvana/ui/menus/UiListAdapter.h"

namespace Morvana {

/// Shows the way from the root to the open category, in capitals, and fades out at the root.
class MorvanaProductHistoryTimeline : public Engine::Component {
public:
    Engine::Ref<Engine::CanvasGroup> canvas;
    float fadeTime = 0;
    /// Scenes may hold it, but nothing reads it.
    Engine::Ref<Engine::RawImage> rawImg;
    Engine::Ref<Engine::Label> uiText;
    /// When set, the open category's title goes here instead of at the end of `uiText`.
    Engine::Ref<Engine::Label> uiTextLastNode;
    bool showFullHistory = true;
    std::string textSeparator = " / ";

    void Refresh();

    static void Describe(Engine::Type<MorvanaProductHistoryTimeline>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void ShowPath(const CatalogueItem& open);
};

/// Shows one level of the catalogue's tree as a list of tiles.
class MorvanProductDisplayBehaviour : public SingletonTemplate<MorvanProductDisplayBehaviour> {
public:
    Engine::Ref<UiListAdapter> listAdapter;
    /// Shown when the level has no item.
    Engine::Ref<Engine::Object> emptyListNode;
    Engine::Ref<MorvanaProductHistoryTimeline> timelineBehaviour;

    /// The open category, which outlasts the scene; none at the root.
    static CatalogueItem& CurrentItem();

    void ClearDisplay();
    void DisplayProduct(CatalogueItem item);
    void DisplayProduct() { DisplayProduct(CurrentItem()); }
    void DisplayCurrentProductParent();

    static void Describe(Engine::Type<MorvanProductDisplayBehaviour>& type);

private:
    void OnEnabled() override { ClearDisplay(); }
    void RefreshTimeline();
};

} // namespace Morvana

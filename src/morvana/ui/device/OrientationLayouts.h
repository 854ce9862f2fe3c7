#pragma once

#include "engine/ui/canvas/UiRect.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/StackLayout.h"

namespace Morvana {

// Layouts that change with the screen's orientation, as the orientation manager reports it.

/// Gives a container the settings of one model layout group in landscape and of another in portrait.
class LayoutGroupSwitcher : public Engine::Component {
public:
    /// Whose layout group is replaced.
    Engine::Ref<Engine::Object> target;
    Engine::Ref<Engine::LayoutGroup> landscapeModel;
    Engine::Ref<Engine::LayoutGroup> portraitModel;

    void Process();
    void LoadLandscape();
    void LoadPortrait();
    /// The first component of exactly the model's class on `target`, else a new one, with the model's settings.
    static void AddOrReplace(Engine::Object& target, const Engine::Component& model);

    static void Describe(Engine::Type<LayoutGroupSwitcher>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void Load(const Engine::Ref<Engine::LayoutGroup>& model);
};

/// Lays a main menu out as a row in landscape and as a column in portrait, and keeps its command element at a fixed
/// ratio of the menu's thickness.
class MainMenuSquaredLayout : public Engine::Component, public Engine::RectListener {
public:
    Engine::Ref<Engine::LayoutElement> commandTransform;
    /// The command element's length over the menu's thickness.
    float commandAspectRatio = 0.5f;

    void OnChange(bool isHorizontal);

    static void Describe(Engine::Type<MainMenuSquaredLayout>& type);

private:
    void Init();
    void OnEnabled() override;
    void OnDisabled() override;
    void OnRectResized() override;

    Engine::Ref<Engine::StackLayout> layoutInstance;
    Engine::Ref<Engine::UiRect> rTransform;
    bool isInit = false;
};

} // namespace Morvana

#pragma once

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/Toggle.h"
#include "morvana/ui/shapes/UIRectLine.h"

namespace Morvana {

/// The root of a label's template: names its parts, all of which but the group may be missing.
class PointOfInterestOverlay2item : public Engine::Component {
public:
    Engine::Ref<Engine::CanvasGroup> mCanvas;
    Engine::Ref<Engine::Image> mPoiImage;
    Engine::Ref<Engine::Label> mPoiText;
    Engine::Ref<Engine::Label> mPoiTextRich;
    /// Removed from the text before it is translated or shown.
    std::vector<std::string> stringToReplace;
    Engine::Ref<UIRectLine> mRectLine;
    bool localizeText = true;

    std::function<void(bool)> onPoiClickAction;

    Engine::Shared<Engine::Sprite> PoiSprite() const;
    /// Without a sprite the image is hidden.
    void SetPoiSprite(Engine::Shared<Engine::Sprite> sprite);
    std::string PoiText() const { return mPoiTextValue.value_or(""); }
    void SetPoiText(const std::string& text);
    void RefreshLocalization();

    void SetToggleGroup(Engine::ToggleGroup* group);
    /// Of the first toggle on or below it; false without one.
    bool State();
    void SetState(bool on);
    /// The template wires its toggle to this.
    void OnClicked(bool on) const;

    float Alpha() const { return mCanvas->alpha; }
    void SetAlpha(float alpha) { mCanvas->alpha = alpha; }
    bool BlocksRaycasts() const { return mCanvas->blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { mCanvas->blocksRaycasts = blocks; }

    static void Describe(Engine::Type<PointOfInterestOverlay2item>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Engine::Toggle* FindToggle();

    std::optional<std::string> mPoiTextValue;
    Engine::Ref<Engine::Toggle> mToggle;
};

} // namespace Morvana

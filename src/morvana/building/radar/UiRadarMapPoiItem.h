#pragma once

#include "engine/ui/events/Handlers.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Label.h"

namespace Morvana {

/// A place that a radar shows as an icon.
struct UiRadarMapPoiData {
    Engine::Ref<Engine::Object> target;
    Engine::Color color = Engine::Colors::kWhite;
    Engine::Shared<Engine::Sprite> image;
    std::string text;

    static void Describe(Engine::Type<UiRadarMapPoiData>& type);
};

/// An icon on a radar. Each of its parts may be missing.
class UiRadarMapPoiItemBase : public Engine::Component, public Engine::ClickHandler {
public:
    Engine::Ref<Engine::Graphic> colorGraphics;
    Engine::Ref<Engine::Image> itemImage;
    Engine::Ref<Engine::Label> itemText;

    void Init(const UiRadarMapPoiData& data);
    Engine::Object* Target() const { return mTarget.Get(); }

    static void Describe(Engine::Type<UiRadarMapPoiItemBase>& type);

private:
    Engine::Ref<Engine::Object> mTarget;
};

/// Tells the `UiRadarMapBehaviour` above it when it is clicked.
class UiRadarMapPoiItem : public UiRadarMapPoiItemBase {
public:
    void OnClick(Engine::PointerEvent& event) override;
};

/// Tells the `UiRadarMapBehaviourVR` above it when it is clicked.
class UiRadarMapPoiItemVR : public UiRadarMapPoiItemBase {
public:
    void OnClick(Engine::PointerEvent& event) override;
};

} // namespace Morvana

#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/canvas/UiRect.h"

namespace Morvana {

/// Shows a tile's separator lines only on the sides where another tile touches it, as its grid is rearranged.
class UiBorderSeparator : public Engine::Component, public Engine::RectListener {
public:
    /// Looks for a sibling in the cell of the tile's size next to it on one side.
    struct UiBorderSeparatorCheckDirectionItem {
        Engine::Ref<Engine::UiRect> myRectTransform;
        bool hasDirection = false;
        /// The neighbouring cell, in the tile's local space.
        Engine::Rect position;
        Engine::Ref<Engine::Object> targetBorder;

        /// The centre of `rect`'s rectangle in the tile's local space.
        Engine::Vector2 GetCenterPointInLocalSpace(const Engine::UiRect& rect) const;
        /// False when a sibling was found already; otherwise whether this one's centre lies in the cell.
        bool CheckDirection(const Engine::UiRect& rect);
        void ApplyBorder() const;
    };

    Engine::Ref<Engine::Object> leftBorder;
    Engine::Ref<Engine::Object> topBorder;
    Engine::Ref<Engine::Object> rightBorder;
    Engine::Ref<Engine::Object> bottomBorder;

    void UpdateRect();
    int ProbeCount() const { return int(borderList.size()); }

    static void Describe(Engine::Type<UiBorderSeparator>& type);

private:
    void OnRectResized() override;
    void OnFrame() override { UpdateRect(); }

    Engine::Ref<Engine::UiRect> rTransform;
    std::vector<UiBorderSeparatorCheckDirectionItem> borderList;
};

} // namespace Morvana

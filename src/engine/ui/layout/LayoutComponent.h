#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/canvas/UiRect.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {

/// The base of components that take part in layout: switching one on or off has the layout run again.
class LayoutComponent : public Component {
public:
    UiRect& GetRect() const { return UiRect::Of(GetObject()); }

    static void Describe(Type<LayoutComponent>& type) { type.Requires<UiRect>(); }

protected:
    void OnEnabled() override { MarkDirty(); }
    void OnDisabled() override { MarkDirty(); }

    void MarkDirty() const {
        if (HasWoken())
            Layout::MarkDirty(GetObject());
    }

    /// Writes a setting, and has the layout run again if that changed it.
    template <class T>
    void Change(T& setting, const T& value) {
        if (setting == value)
            return;
        setting = value;
        MarkDirty();
    }
};

} // namespace Engine

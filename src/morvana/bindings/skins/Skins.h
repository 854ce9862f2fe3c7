#pragma once

#include "engine/ui/graphics/Graphic.h"
#include "morvana/bindings/BindingComponent.h"
#include "morvana/data/variables/UiVariables.h"

namespace Morvana {

/// Applies a theme variable of class `T` to the component `K` of its object, when enabled and on every change.
template <class T, class K>
class SkinUiBindingBase : public BindingComponent {
public:
    const Engine::Shared<T>& BindingData() const { return mBindingData; }

    /// The new variable shows at its next change, or at the next refresh.
    void SetBindingData(Engine::Shared<T> variable) {
        if (variable == mBindingData)
            return;
        mBindingData = std::move(variable);
        StopFollowing();
        if (IsActiveAndEnabled())
            Follow(mBindingData, &SkinUiBindingBase::RefreshSkin);
    }

    void Init() {
        if (!mBindingTarget)
            mBindingTarget = Get<K>();
    }

    /// Does nothing without a variable or without the component to drive.
    void RefreshSkin() {
        Init();
        if (mBindingData && mBindingTarget)
            ProcessBinding();
    }

    static void Describe(Engine::Type<SkinUiBindingBase>& type) {
        type.Setting("mBindingData", &SkinUiBindingBase::mBindingData, &SkinUiBindingBase::SetBindingData)
            .Formerly("mColor")
            .Operation("RefreshSkin", &SkinUiBindingBase::RefreshSkin);
    }

protected:
    virtual void ProcessBinding() = 0;

    void OnEnabled() override {
        RefreshSkin();
        StopFollowing(); // The variable may have been set while the object was waking.
        Follow(mBindingData, &SkinUiBindingBase::RefreshSkin);
    }

    Engine::Shared<T> mBindingData;
    Engine::Ref<K> mBindingTarget;
};

/// Gives a graphic the colour of a variable.
class SkinUiGraphics : public SkinUiBindingBase<ColorVariable, Engine::Graphic> {
public:
    bool overrideAlpha = false;
    float alpha = 1;
    /// The colour last applied.
    Engine::Color c;

    static void Describe(Engine::Type<SkinUiGraphics>& type);

private:
    void ProcessBinding() override;
};

/// Gives a layout element the sizes of a variable.
class SkinUiLayout : public SkinUiBindingBase<uiLayoutElementData, Engine::LayoutElement> {
public:
    static void Describe(Engine::Type<SkinUiLayout>& type);

private:
    void ProcessBinding() override { mBindingData->ApplyLayout(*mBindingTarget); }
};

/// Gives a line, which is a rectangle stretched along one axis, the thickness of a variable.
class SkinUiLineThickness : public SkinUiBindingBase<FloatVariable, Engine::UiRect>, public Engine::LayoutController {
public:
    void Arrange(Engine::Axis) override { RefreshSkin(); }

    static void Describe(Engine::Type<SkinUiLineThickness>& type);

private:
    void ProcessBinding() override;
};

} // namespace Morvana

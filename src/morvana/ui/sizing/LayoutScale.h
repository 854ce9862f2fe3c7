#pragma once

#include "engine/ui/layout/FlowLayout.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/StackLayout.h"
#include "engine/ui/text/Label.h"
#include "morvana/data/Variables.h"

namespace Morvana {

/// The base of components that keep the authored sizes of another one on their object multiplied by a variable.
class LayoutScale : public Engine::Component {
public:
    /// Without one, nothing is ever written.
    Engine::Shared<FloatVariable> scale;

    float Scale() const { return scale ? scale->Value() : 1; }
    /// Writes the sizes and runs the layout.
    void RefreshScale();

    static void Describe(Engine::Type<LayoutScale>& type);

protected:
    /// Takes note of the authored sizes; called once.
    virtual void Capture() = 0;
    virtual void WriteSizes() = 0;

    /// Throws when the object has none.
    template <class T>
    T& Target() const {
        return *Engine::Ref(Get<T>());
    }
    /// Each side is cut down to a whole number.
    Engine::Padding Scaled(Engine::Padding padding) const;

private:
    void OnCreated() override;
};

/// Scales the padding and the spacing of a layout group.
template <class Group>
class LayoutGroupScale : public LayoutScale {
protected:
    void Capture() override {
        mPadding = Target<Group>().GetPadding();
        mSpacing = Target<Group>().Spacing();
    }
    void WriteSizes() override {
        Target<Group>().SetPadding(Scaled(mPadding));
        Target<Group>().SetSpacing(mSpacing * Scale());
    }

private:
    Engine::Padding mPadding;
    decltype(std::declval<Group>().Spacing()) mSpacing{};
};

class MorvanaHorizontalLayoutScale : public LayoutGroupScale<Engine::HorizontalLayout> {};
class MorvanaVerticalLayoutScale : public LayoutGroupScale<Engine::VerticalLayout> {};
class MorvanaFlowLayoutScale : public LayoutGroupScale<Engine::FlowLayout> {};

/// Also scales the cells.
class MorvanaGridLayoutScale : public LayoutGroupScale<Engine::GridLayout> {
    void Capture() override;
    void WriteSizes() override;

    Engine::Vector2 mCellSize;
};

/// Scales the minimum and preferred sizes of a layout element.
class MorvanaLayoutElementScale : public LayoutScale {
    void Capture() override;
    void WriteSizes() override;

    Engine::Vector2 mMin;
    Engine::Vector2 mPreferred;
};

/// Scales the font of a label.
class MorvanaLabelScale : public LayoutScale {
    void Capture() override { mSize = Target<Engine::Label>().FontSize(); }
    void WriteSizes() override { Target<Engine::Label>().SetFontSize(mSize * Scale()); }

    float mSize = 0;
};

} // namespace Morvana

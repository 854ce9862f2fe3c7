#pragma once

#include "engine/ui/graphics/Graphic.h"
#include "morvana/data/References.h"

namespace Morvana {

/// Gives its object's graphic a colour that stands out against that of another graphic.
class InverseGraphicColor : public Engine::Component {
public:
    enum class InverseMode { Inverse, Gray, BackAndWhite, FixCustomColors, LerpCustomColors };

    InverseMode mode = InverseMode::BackAndWhite;
    Engine::Ref<Engine::Graphic> source;
    /// For a bright source, and for a dark one.
    ColorReference customColor1{Engine::Colors::kBlack};
    ColorReference customColor2{Engine::Colors::kWhite};

    Engine::Color Derive(Engine::Color color) const;
    void Process();
    /// Whether it follows the source in every frame.
    bool State() const { return mFollowing.IsRunning(); }
    void SetState(bool follow);

    static void Describe(Engine::Type<InverseGraphicColor>& type);

private:
    void OnEnabled() override;

    Engine::Routine Follow();

    Engine::RoutineHandle mFollowing;
};

} // namespace Morvana

#pragma once

#include "morvana/validation/AMorvanaSceneModule.h"

namespace Morvana {

class PaletteHighlightBinding;

/// Shows each floor's highlights on that floor only, and hands them to the scene's palette binding.
class MorvanaSceneModule_Highlights : public AMorvanaSceneModule {
public:
    MorvanaSceneModule_Highlights();

    void Test() override;
    void Process() override;

    /// The first on an active object named "LayerHighlights".
    static PaletteHighlightBinding* GetPaletteHighlightBinding();
};

} // namespace Morvana

#pragma once

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/text/Label.h"
#include "morvana/ui/menus/UiListAdapter.h"

namespace Morvana {

/// A dialog that lists every language as a toggle.
class DialogLanguageParameters : public Engine::Component {
public:
    Engine::Ref<Engine::CanvasGroup> dialogCanvas;
    float dialogFadeTime = 0.25f;
    Engine::Ref<Engine::ScrollView> scrollContent;
    Engine::Ref<UiListAdapter> parameterList;

    void ShowDialog();
    void CloseDialog();
    void Populate();

    static void Describe(Engine::Type<DialogLanguageParameters>& type);

private:
    void OnEnabled() override;
};

/// One language of that dialog, labelled in that language. A click chooses it.
class LanguageParameterItemBehaviour : public Engine::Component, public Engine::ClickHandler {
public:
    struct TextTrad {
        Engine::Ref<Engine::Label> mText;
        std::string termKey;

        void SetText(const std::string& language) const;

        static void Describe(Engine::Type<TextTrad>& type);
    };

    std::string languageName;
    std::vector<TextTrad> textList;

    void Init(const std::string& language);
    void OnClick(Engine::PointerEvent&) override;

    static void Describe(Engine::Type<LanguageParameterItemBehaviour>& type);
};

} // namespace Morvana

#pragma once

#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/Toggle.h"
#include "morvana/render/customizer/ACustomizerCommandUI.h"

namespace Morvana {

/// A customizer panel headed by its controller's picture, title and description. Every widget is optional.
class GenericCustomizerCommandUI : public ACustomizerCommandUI {
public:
    Engine::Ref<Engine::Image> controllerImage;
    Engine::Ref<Engine::Label> controllerTitle;
    Engine::Ref<Engine::Label> controllerDescription;

    void OnItemClick(int index) override { FlipItem(index); }
    void RefreshUI() override { FillHeading(); }

    static void Describe(Engine::Type<GenericCustomizerCommandUI>& type);

private:
    Engine::Task<> FlipItem(int index);
    Engine::Task<> FillHeading();
};

/// An entry with its item's preview, name and description, and a mark for the chosen one. Every widget is optional.
class GenericCustomizerCommandItemUI : public ACustomizerCommandItemUI {
public:
    Engine::Ref<Engine::Image> previewImage;
    Engine::Ref<Engine::Label> itemName;
    /// Shown only while there is a name to show.
    Engine::Ref<Engine::Object> parentName;
    Engine::Ref<Engine::Label> itemDescription;
    Engine::Ref<Engine::Toggle> selectionState;

    Engine::Task<> RefreshUiAsync() override;
    void OnItemsChanged() override { ShowState(); }

    static void Describe(Engine::Type<GenericCustomizerCommandItemUI>& type);

private:
    Engine::Task<> ShowState();
};

} // namespace Morvana

#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/WiredEvent.h"
#include "engine/ui/widgets/Selectable.h"

#include <string>
#include <vector>

namespace Engine {

class Image;
class Label;
class UiRect;

/// Shows the chosen one of several options, and opens a list of them all when clicked.
class Dropdown : public Selectable, public ClickHandler, public SubmitHandler, public KeyHandler {
public:
    struct Option {
        std::string text;
        Shared<Sprite> image = {};

        static void Describe(Type<Option>& type);
    };

    Ref<Label> caption;
    Ref<Image> captionImage;
    /// An inactive object, copied to the front of the canvas on opening. Its first toggle is the model of a row, whose
    /// first label and image show an option.
    Ref<Object> list;
    /// Raised whenever the index changes through `SetValue` or a choice.
    WiredEvent<int> onValueChanged;

    /// The index of the chosen option; -1 for none.
    int Value() const { return mValue; }
    /// Clamps to the options, but for -1.
    void SetValue(int index);
    void SetValueSilently(int index);

    const std::vector<Option>& Options() const { return mOptions; }
    /// These three raise nothing and close the list. Clearing puts the index back to 0.
    void SetOptions(std::vector<Option> options);
    void AddOption(Option option);
    void ClearOptions();

    bool IsOpen() const { return bool(mPopup); }
    void Open();
    void Close();

    void OnClick(PointerEvent& event) override;
    void OnSubmit() override;
    void OnKey(const KeyStroke& stroke) override;

    static void Describe(Type<Dropdown>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    bool Store(int index);
    void ShowCaption();
    Object& CreatePopup(Object& canvas);
    UiRect* AddRows(Object& panel);
    void Place(UiRect& panel) const;
    void Choose(int index);

    std::vector<Option> mOptions;
    int mValue = 0;
    Ref<Object> mPopup;
};

/// A dropdown whose labels are rich ones.
class RichDropdown : public Dropdown {};

} // namespace Engine

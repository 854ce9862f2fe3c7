#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/events/Handlers.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/ScrollView.h"
#include "morvana/toolbox/SingletonTemplate.h"

#include <deque>

namespace Morvana {

/// Shows modal dialogs one at a time, in the order in which they were asked for.
class InfoDialogSingleton : public SingletonTemplate<InfoDialogSingleton> {
public:
    enum class ButtonStyle { normal, primary, secondary, warning, danger, info };
    struct StyledButton {
        std::string buttonsName;
        ButtonStyle style = ButtonStyle::normal;
    };
    using InfoDialogButtonDelegate = std::function<void(const std::string& btnClickedName)>;

    /// The handle of one dialog. It may outlive its manager, and then does nothing.
    class InfoDialogWindow {
    public:
        const std::string& Title() const { return mTitle; }
        const std::string& Text() const { return mText; }
        void SetTitle(std::string title);
        void SetText(std::string text);
        /// From the moment it is shown until it has faded out.
        bool IsVisible() const { return mManager && mManager->IsCurrentWindow(*this); }
        bool HasBeenDisplayed() const { return mHasBeenDisplayed; }
        /// Takes it off the screen or out of the queue, without calling its callback.
        void Close();

    private:
        friend class InfoDialogSingleton;

        Engine::Ref<InfoDialogSingleton> mManager;
        std::string mTitle;
        std::string mText;
        std::vector<StyledButton> mButtons;
        InfoDialogButtonDelegate mOnClicked;
        bool mIsClosing = false;
        bool mHasBeenDisplayed = false;
    };
    using Handle = std::shared_ptr<InfoDialogWindow>;

    /// The root of the dialog's canvas; not the manager's own object.
    Engine::Ref<Engine::Object> canvasSceneobject;
    Engine::Ref<Engine::CanvasGroup> backgroundCanvas;
    Engine::Ref<Engine::CanvasGroup> dialogCanvas;
    float backgroundFadeTime = 0.2f;
    float dialogFadeTime = 0.25f;
    Engine::Ref<Engine::Label> title;
    Engine::Ref<Engine::RichLabel> tmTitle;
    Engine::Ref<Engine::Label> contentText;
    Engine::Ref<Engine::RichLabel> tmContentText;
    Engine::Ref<Engine::ScrollView> scrollContent;
    Engine::Ref<Engine::Object> buttonLayout;
    Engine::Prototype<> buttonBlueprints;
    Engine::Prototype<> primaryButtonBlueprints;
    Engine::Prototype<> secondaryButtonBlueprints;
    Engine::Prototype<> warningButtonBlueprints;
    Engine::Prototype<> dangerButtonBlueprints;
    Engine::Prototype<> infoButtonBlueprints;

    /// The callback gets the clicked button's text, once at most. A dialog without buttons stays until it is closed
    /// through its handle. In a scene without a manager the message is only logged; the handle is never null.
    static Handle ShowDialog(std::string title, std::string text, InfoDialogButtonDelegate onClicked = {},
                             std::vector<StyledButton> buttons = {});
    static Handle ShowDialog(std::string title, std::string text, InfoDialogButtonDelegate onClicked,
                             const std::vector<std::string>& buttonNames);
    static Handle ShowDialog(std::string title, std::string text, InfoDialogButtonDelegate onClicked,
                             std::initializer_list<std::string> buttonNames);
    Handle ShowDialogFunction(std::string title, std::string text, InfoDialogButtonDelegate onClicked = {},
                              std::vector<StyledButton> buttons = {});
    Handle ShowDialogFunction(std::string title, std::string text, InfoDialogButtonDelegate onClicked,
                              const std::vector<std::string>& buttonNames);

    std::string Title() const;
    std::string Text() const;
    void SetTitle(const std::string& text);
    void SetText(const std::string& text);

    void CloseWindow(InfoDialogWindow& window);
    bool IsCurrentWindow(const InfoDialogWindow& window) const { return mCurrent.get() == &window; }
    const Engine::Prototype<>& GetButtonForStyle(ButtonStyle style) const;

    static void Describe(Engine::Type<InfoDialogSingleton>& type);

private:
    void OnEnabled() override;

    bool IsConfigured() const { return SetUpProblem().empty(); }
    /// Names what a dialog cannot be shown without, if anything.
    std::string SetUpProblem() const;
    void Init();
    void Refresh();
    void ShowNext();
    void MakeButtons();
    void OnButtonClicked(const std::string& name);
    void OnWindowClosed();

    std::deque<Handle> mQueue;
    Handle mCurrent;
    bool mIsInit = false;
};

/// Makes its object a button of a dialog.
class InfoDialogButton : public Engine::Component, public Engine::ClickHandler, public Engine::SubmitHandler {
public:
    Engine::Ref<Engine::Label> btnText;
    Engine::Ref<Engine::RichLabel> btnTmText;
    Engine::Event<const std::string&> onBtnClicked;

    std::string Text() const;
    void SetText(const std::string& text);

    void OnClick(Engine::PointerEvent&) override { OnSubmit(); }
    void OnSubmit() override { onBtnClicked.Raise(Text()); }

    static void Describe(Engine::Type<InfoDialogButton>& type);
};

} // namespace Morvana

/*
 * Dialogs are shown one at a time. Each request becomes a window at the end of mQueue, and Refresh
 * starts the first one if none is current. A click or a call to Close fades the dialog out, after
 * which OnWindowClosed shows the next window or, when none waits, fades the background out. So the
 * background stays up through a whole run of dialogs. Without a loaded and configured manager the
 * request is only logged, and the caller gets a window that belongs to no manager.
 */
#include "morvana/ui/messages/InfoDialogSingleton.h"

#include "engine/base/text/Text.h"
#include "engine/scene/Scene.h"
#include "morvana/ui/Fades.h"
#include "morvana/ui/Labels.h"

using namespace Engine;

namespace Morvana {

namespace {

using Handle = InfoDialogSingleton::Handle;

// Gives only the name, which leaves the style of each button at its default.
std::vector<InfoDialogSingleton::StyledButton> InNormalStyle(const std::vector<std::string>& names) {
    std::vector<InfoDialogSingleton::StyledButton> buttons;
    for (const std::string& name : names)
        buttons.push_back({name});
    return buttons;
}

Handle LogInstead(const std::string& title, const std::string& text) {
    Log::Warning("[InfoDialogSingleton] No dialog manager is loaded to show \"{}\": {}", title, text);
    // An empty window instead of null, so callers can use the handle without a test; its Close
    // finds no manager and does nothing.
    return std::make_shared<InfoDialogSingleton::InfoDialogWindow>();
}

} // namespace

void InfoDialogSingleton::InfoDialogWindow::SetTitle(std::string title) {
    // Stored even if the window is not visible: a window still in the queue shows the new title
    // when its turn comes.
    mTitle = std::move(title);
    if (IsVisible())
        mManager->SetTitle(mTitle);
}

void InfoDialogSingleton::InfoDialogWindow::SetText(std::string text) {
    mText = std::move(text);
    if (IsVisible())
        mManager->SetText(mText);
}

void InfoDialogSingleton::InfoDialogWindow::Close() {
    if (mManager)
        mManager->CloseWindow(*this);
}

Handle InfoDialogSingleton::ShowDialog(std::string title, std::string text, InfoDialogButtonDelegate onClicked,
                                       std::vector<StyledButton> buttons) {
    InfoDialogSingleton* manager = Scenes::FindFirst<InfoDialogSingleton>();
    // Only one branch is evaluated, so the texts are moved away only if there is a manager, and
    // LogInstead gets them whole.
    return manager ? manager->ShowDialogFunction(std::move(title), std::move(text), std::move(onClicked),
                                                 std::move(buttons))
                   : LogInstead(title, text);
}

Handle InfoDialogSingleton::ShowDialog(std::string title, std::string text, InfoDialogButtonDelegate onClicked,
                                       const std::vector<std::string>& buttonNames) {
    return ShowDialog(std::move(title), std::move(text), std::move(onClicked), InNormalStyle(buttonNames));
}

// Takes a braced list of names, for which the language prefers this overload to those with
// vectors.
Handle InfoDialogSingleton::ShowDialog(std::string title, std::string text, InfoDialogButtonDelegate onClicked,
                                       std::initializer_list<std::string> buttonNames) {
    return ShowDialog(std::move(title), std::move(text), std::move(onClicked), InNormalStyle(buttonNames));
}

Handle InfoDialogSingleton::ShowDialogFunction(std::string title, std::string text, InfoDialogButtonDelegate onClicked,
                                               std::vector<StyledButton> buttons) {
    if (!IsConfigured())
        return LogInstead(title, text);
    // The request may come before the manager is first enabled, and the canvases must be hidden
    // before they fade in.
    Init();
    const Handle window = std::make_shared<InfoDialogWindow>();
    window->mManager = this;
    window->mTitle = std::move(title);
    window->mText = std::move(text);
    window->mButtons = std::move(buttons);
    window->mOnClicked = std::move(onClicked);
    mQueue.push_back(window);
    // Does nothing while another dialog is current; the window then waits for OnWindowClosed to
    // reach it.
    Refresh();
    return window;
}

Handle InfoDialogSingleton::ShowDialogFunction(std::string title, std::string text, InfoDialogButtonDelegate onClicked,
                                               const std::vector<std::string>& buttonNames) {
    return ShowDialogFunction(std::move(title), std::move(text), std::move(onClicked), InNormalStyle(buttonNames));
}

std::string InfoDialogSingleton::Title() const {
    return ReadLabels(title, tmTitle);
}

std::string InfoDialogSingleton::Text() const {
    return ReadLabels(contentText, tmContentText);
}

// Writes to the labels only. The stored title of the current window is changed through
// InfoDialogWindow::SetTitle.
void InfoDialogSingleton::SetTitle(const std::string& text) {
    WriteLabels(title, tmTitle, text);
}

void InfoDialogSingleton::SetText(const std::string& text) {
    WriteLabels(contentText, tmContentText, text);
}

// A window that still waits is just taken out of the queue and is never marked as displayed. The
// current one fades out, and its flag keeps a second call from starting the fade again.
void InfoDialogSingleton::CloseWindow(InfoDialogWindow& window) {
    if (!IsCurrentWindow(window))
        std::erase_if(mQueue, [&](const Handle& queued) { return queued.get() == &window; });
    else if (!std::exchange(window.mIsClosing, true))
        FadeOut(*dialogCanvas, dialogFadeTime, *this, [this] { OnWindowClosed(); });
}

const Prototype<>& InfoDialogSingleton::GetButtonForStyle(ButtonStyle style) const {
    // The value of the style is the index, so the order here must follow that of ButtonStyle.
    const std::array byStyle{&buttonBlueprints,        &primaryButtonBlueprints, &secondaryButtonBlueprints,
                             &warningButtonBlueprints, &dangerButtonBlueprints,  &infoButtonBlueprints};
    const auto index = size_t(style);
    // A style outside the six entries, or one whose blueprint is not set, falls back to the normal
    // button. A negative value becomes a huge index and falls back too.
    return index < byStyle.size() && *byStyle[index] ? *byStyle[index] : buttonBlueprints;
}

// Lists the parts that are not set, or gives an empty text if none is missing. Without the last
// two it reads "Without dialogCanvas, buttonLayout dialogs are only logged".
std::string InfoDialogSingleton::SetUpProblem() const {
    const std::pair<bool, const char*> parts[] = {{bool(canvasSceneobject), "canvasSceneobject"},
                                                  {bool(backgroundCanvas), "backgroundCanvas"},
                                                  {bool(dialogCanvas), "dialogCanvas"},
                                                  {bool(buttonLayout), "buttonLayout"}};
    std::vector<std::string> missing;
    for (const auto& [isSet, name] : parts)
        if (!isSet)
            missing.emplace_back(name);
    return missing.empty() ? "" : "Without " + Text::Join(missing, ", ") + " dialogs are only logged";
}

void InfoDialogSingleton::OnEnabled() {
    if (!IsConfigured())
        return;
    Init();
    Refresh();
}

// Runs once. Both callers check IsConfigured first, since the canvases are used here without a
// test.
void InfoDialogSingleton::Init() {
    if (std::exchange(mIsInit, true))
        return;
    HideAtOnce(*backgroundCanvas);
    HideAtOnce(*dialogCanvas);
}

void InfoDialogSingleton::Refresh() {
    // The current dialog leads on to the next one when it has closed.
    if (mCurrent)
        return;
    if (mQueue.empty())
        return canvasSceneobject->SetActive(false);
    // Only the first dialog of a run passes here; the following ones come from OnWindowClosed with
    // the background already up.
    FadeIn(*backgroundCanvas, backgroundFadeTime);
    ShowNext();
}

// The queue must not be empty, which both callers check. The window becomes current before its
// texts and buttons are read from it.
void InfoDialogSingleton::ShowNext() {
    canvasSceneobject->SetActive(true);
    mCurrent = mQueue.front();
    mQueue.pop_front();
    FadeIn(*dialogCanvas, dialogFadeTime);
    SetTitle(mCurrent->mTitle);
    SetText(mCurrent->mText);
    MakeButtons();
    // Returns to the top, as the scroll view may still stand where the former dialog left it.
    if (scrollContent)
        scrollContent->SetNormalizedPosition({0, 1});
}

void InfoDialogSingleton::MakeButtons() {
    // The children must go at once: the loop waits for the count to fall, and a destruction put
    // off to a later moment would keep it running for ever.
    while (buttonLayout->ChildCount() > 0)
        buttonLayout->Child(buttonLayout->ChildCount() - 1).DestroyNow();
    // A dialog without buttons hides the row and has to be closed through its handle.
    buttonLayout->SetActive(!mCurrent->mButtons.empty());
    for (const auto& [name, style] : mCurrent->mButtons) {
        Object& object = GetButtonForStyle(style).Instantiate(buttonLayout.Get());
        object.SetLocalScale(kUnitScale);
        const Ref button(object.Get<InfoDialogButton>());
        // The name is both the text of the button and what the caller's callback uses to tell the
        // buttons apart.
        button->SetText(name);
        button->onBtnClicked.Add(this, &InfoDialogSingleton::OnButtonClicked);
    }
}

void InfoDialogSingleton::OnButtonClicked(const std::string& name) {
    // A handle of its own keeps the window alive through the callback, even if mCurrent changes
    // meanwhile.
    const Handle window = mCurrent;
    // Clicks during the closing fade are ignored, so the callback runs at most once for a window.
    if (!window || window->mIsClosing)
        return;
    // The fade starts first, so that the dialog goes away even if the callback fails.
    CloseWindow(*window);
    if (window->mOnClicked)
        window->mOnClicked(name);
}

void InfoDialogSingleton::OnWindowClosed() {
    // Clears mCurrent in the same step, so that a dialog requested from now on is no longer held
    // back by this one.
    std::exchange(mCurrent, nullptr)->mHasBeenDisplayed = true;
    dialogCanvas->GetObject().SetActive(false);
    // If a request comes while the background fades out, Refresh finds no current window and fades
    // it in again.
    if (mQueue.empty())
        FadeOutAndDeactivate(*backgroundCanvas, backgroundFadeTime);
    else
        ShowNext();
}

// SetUpProblem is registered as a check, so the names it reports should match the settings listed
// here.
void InfoDialogSingleton::Describe(Type<InfoDialogSingleton>& type) {
    type.Inherits<SingletonBase>()
        .Setting("canvasSceneobject", &InfoDialogSingleton::canvasSceneobject)
        .Setting("backgroundCanvas", &InfoDialogSingleton::backgroundCanvas)
        .Setting("dialogCanvas", &InfoDialogSingleton::dialogCanvas)
        .Setting("backgroundFadeTime", &InfoDialogSingleton::backgroundFadeTime)
        .Setting("dialogFadeTime", &InfoDialogSingleton::dialogFadeTime)
        .Setting("title", &InfoDialogSingleton::title)
        .Setting("tmTitle", &InfoDialogSingleton::tmTitle)
        .Setting("contentText", &InfoDialogSingleton::contentText)
        .Setting("tmContentText", &InfoDialogSingleton::tmContentText)
        .Setting("scrollContent", &InfoDialogSingleton::scrollContent)
        .Setting("buttonLayout", &InfoDialogSingleton::buttonLayout)
        .Setting("buttonBlueprints", &InfoDialogSingleton::buttonBlueprints)
        .Setting("primaryButtonBlueprints", &InfoDialogSingleton::primaryButtonBlueprints)
        .Setting("secondaryButtonBlueprints", &InfoDialogSingleton::secondaryButtonBlueprints)
        .Setting("warningButtonBlueprints", &InfoDialogSingleton::warningButtonBlueprints)
        .Setting("dangerButtonBlueprints", &InfoDialogSingleton::dangerButtonBlueprints)
        .Setting("infoButtonBlueprints", &InfoDialogSingleton::infoButtonBlueprints)
        .Property("Title", &InfoDialogSingleton::Title, &InfoDialogSingleton::SetTitle)
        .Property("Text", &InfoDialogSingleton::Text, &InfoDialogSingleton::SetText)
        .Check(&InfoDialogSingleton::SetUpProblem);
}

// Reads from the same two labels that SetText writes to, so the button keeps no text apart from
// them.
std::string InfoDialogButton::Text() const {
    return ReadLabels(btnText, btnTmText);
}

void InfoDialogButton::SetText(const std::string& text) {
    WriteLabels(btnText, btnTmText, text);
}

void InfoDialogButton::Describe(Type<InfoDialogButton>& type) {
    type.Setting("btnText", &InfoDialogButton::btnText)
        .Setting("btnTmText", &InfoDialogButton::btnTmText)
        .Property("Text", &InfoDialogButton::Text, &InfoDialogButton::SetText);
}

} // namespace Morvana

#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/Slider.h"
#include "morvana/toolbox/SingletonTemplate.h"

namespace Morvana {

/// One notification: fades in, and once it is hidden fades out and destroys its object.
class InfoNotifItem : public Engine::Component {
public:
    float fadeTime = 0.25f;
    Engine::Ref<Engine::Label> m_Text;
    Engine::Ref<Engine::RichLabel> m_TM_Text;
    Engine::Ref<Engine::Slider> m_Progressbar;
    Engine::Ref<Engine::Label> m_ProgressbarText;
    Engine::Ref<Engine::RichLabel> m_TM_ProgressbarText;
    Engine::Ref<Engine::CanvasGroup> m_Canvas;

    /// The enabled items of the whole application.
    static const std::vector<Engine::Ref<InfoNotifItem>>& ItemList();

    /// Only the first call counts.
    void Init(const std::string& text, bool autoHide = true, float autoHideDelay = 5);
    std::string Text() const;
    void SetText(const std::string& text);
    /// From 0 to 1; always 0 without a progress bar.
    float Progress() const;
    void SetProgress(float progress);
    bool Visible() const { return mVisible; }
    void SetVisible(bool visible);
    void Hide() { SetVisible(false); }
    void HideNow() { GetObject().Destroy(); }

    static void Describe(Engine::Type<InfoNotifItem>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    bool mVisible = false;
    bool mIsInit = false;
};

/// Stacks up notifications that do not block the screen.
class InfoNotificationSingleton : public SingletonTemplate<InfoNotificationSingleton> {
public:
    enum class NotificationType { TextNotification, ProgressbarNotification, WaitNotification };

    Engine::Ref<Engine::Object> canvasSceneobject;
    Engine::Ref<Engine::Object> parentLayoutGroup;
    /// Where new items start, and how large.
    Engine::Ref<Engine::UiRect> spawnTransform;
    Engine::Prototype<InfoNotifItem> TextNotification;
    Engine::Prototype<InfoNotifItem> ProgressbarNotification;
    Engine::Prototype<InfoNotifItem> WaitNotification;

    /// Only a text hides by itself. Test the result before each use: it is empty in a scene without a manager, and
    /// once the item is gone.
    static Engine::Ref<InfoNotifItem> ShowNotication(const std::string& text,
                                                     NotificationType nType = NotificationType::TextNotification,
                                                     bool autoHide = true, float autoHideDelay = 5);
    Engine::Ref<InfoNotifItem> ShowNoticationFunction(const std::string& text,
                                                      NotificationType nType = NotificationType::TextNotification,
                                                      bool autoHide = true, float autoHideDelay = 5);

    static void Describe(Engine::Type<InfoNotificationSingleton>& type);

private:
    void OnFrame() override;
};

} // namespace Morvana

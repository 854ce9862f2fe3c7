#pragma once

#include "engine/ui/widgets/Toggle.h"
#include "morvana/data/Variables.h"

namespace Morvana {

// The user's experience level, kept in one stored preference that holds "BEGINNER", "EXPERT" or "ASK_EVERYTIME".

/// Asks the user for the level at start, unless one is remembered, and publishes it in two variables.
class UserExperience : public Engine::Component {
public:
    static constexpr std::string_view kBeginner = "BEGINNER";
    static constexpr std::string_view kExpert = "EXPERT";
    static constexpr std::string_view kAskEverytime = "ASK_EVERYTIME";

    Engine::Shared<BooleanVariable> userIsExpertVariable;
    Engine::Shared<BooleanVariable> userIsBeginnerVariable;
    /// The preference's key.
    std::string userExpPlayerPref;
    Engine::Shared<StringVariable> currentUserLevel;
    /// Activated once the level is known.
    Engine::Ref<Engine::Object> dispatchUserExperienceGo;
    /// The question screen.
    Engine::Ref<Engine::Object> askUserGo;
    /// On the question screen: whether the choice is remembered.
    Engine::Ref<Engine::Toggle> askUserToggle;

    void UserIsBeginner();
    void UserIsExpert();
    void AskUser(bool _state);
    void ResetPP();

    static void Describe(Engine::Type<UserExperience>& type);

private:
    void OnCreated() override;
    void Choose(std::string_view level, bool expert);
};

/// Loads the stored level into a text variable.
class UserExperiencePlayerPref : public Engine::Component {
public:
    std::string userExpPlayerPref = "userExp";
    Engine::Shared<StringVariable> currentUserLevel;

    void ResetUserExperience();

    static void Describe(Engine::Type<UserExperiencePlayerPref>& type);

private:
    void OnEnabled() override;
};

/// Ties a toggle of a settings screen to one level: switched on, it makes that level the stored one.
class UserLevelToggleBinding : public Engine::Component {
public:
    /// Its own toggle when not set.
    Engine::Ref<Engine::Toggle> myToggle;
    /// The level that the toggle stands for.
    std::string key;
    Engine::Shared<StringVariable> currentUserLevel;
    std::string userExpPlayerPref = "userExp";

    static void Describe(Engine::Type<UserLevelToggleBinding>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnToggle(bool on);
};

} // namespace Morvana

#pragma once

#include "engine/scene/WiredEvent.h"
#include "engine/ui/widgets/InputField.h"

namespace Morvana {

/// What the sign-in panels share: the login and password of this run, and their enciphered copy on the device.
///
/// The cipher's texts are `storedLogin.keyText` and `storedLogin.controlText` of the deployment's configuration.
/// Without them nothing is stored.
class AbstractMorvanProductLoginBehaviour : public Engine::Component {
public:
    static constexpr const char* loginPlayerPrefKey = "MORVANPRODUCT_LGDATA1";
    static constexpr const char* pwdPlayerPrefKey = "MORVANPRODUCT_LGDATA2";

    Engine::Ref<Engine::InputField> inputLoginField;
    Engine::Ref<Engine::InputField> inputPasswordField;
    Engine::WiredEvent<> onLoginSucces;
    Engine::WiredEvent<> onLoginFail;

    // All panels share these. The input fields' change events are wired to the setters.
    static const std::string& LoginField();
    static const std::string& PasswordField();
    static void SetLoginField(const std::string& login);
    static void SetPasswordField(const std::string& password);

    /// Does nothing while an attempt of any panel is under way.
    void StartLogin();
    virtual void LoginSuccess() { onLoginSucces.Raise(); }
    void LoginFail() { onLoginFail.Raise(); }

    static void SaveLogin();
    /// Restores both texts or neither.
    bool ReadLogin();
    /// Forgets the stored texts and the password.
    void ClearLogin();

    static void SavePlayerPref(const std::string& key, const std::string& value);
    /// Nothing for an entry that is missing, or was not written with this deployment's texts.
    static std::optional<std::string> ReadPlayerPref(const std::string& key);

    static void Describe(Engine::Type<AbstractMorvanProductLoginBehaviour>& type);

protected:
    /// An implementation that answers later says so while it waits, and says when the answer came, even once the
    /// panel is gone.
    static void SetAttemptUnderWay(bool underWay);

private:
    /// Runs for the first panel of the run only.
    virtual void Init() = 0;
    /// Tells the user when either is empty.
    virtual bool IsLoginAndPasswordValid(const std::string& login, const std::string& password);
    virtual void LoginImplemenation(const std::string& login, const std::string& password) = 0;

    void OnEnabled() override;
};

} // namespace Morvana

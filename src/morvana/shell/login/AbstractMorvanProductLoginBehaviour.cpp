#include "morvana/shell/login/AbstractMorvanProductLoginBehaviour.h"

#include "engine/base/PerRun.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "morvana/shell/Messages.h"
#include "morvana/toolbox/io/CrytographyTools.h"

using namespace Engine;

namespace Morvana {

namespace {

using LoginPanel = AbstractMorvanProductLoginBehaviour;

struct Session {
    std::string login;
    std::string password;
    bool isFirstConnectSession = true;
    /// A request is out, and its answer will sign in or tell of a failure.
    bool isAttemptUnderWay = false;
};

PerRun<Session> session;

std::string CipherSetting(std::string_view name) {
    return Device::Current().configuration["storedLogin"][name].AsText();
}

void Fill(const Ref<InputField>& field, const std::string& text) {
    if (field)
        field->SetText(text);
}

} // namespace

const std::string& LoginPanel::LoginField() {
    return session->login;
}

const std::string& LoginPanel::PasswordField() {
    return session->password;
}

void LoginPanel::SetLoginField(const std::string& login) {
    session->login = login;
}

void LoginPanel::SetPasswordField(const std::string& password) {
    session->password = password;
}

void LoginPanel::OnEnabled() {
    if (std::exchange(session->isFirstConnectSession, false))
        Init();
}

void LoginPanel::StartLogin() {
    session->isFirstConnectSession = false;
    // A second tap, or a sign-in by hand while the stored one is repeated, would sign in twice and load the
    // catalogue twice.
    if (session->isAttemptUnderWay)
        return Log::Info("A sign-in is already under way");
    if (IsLoginAndPasswordValid(session->login, session->password))
        LoginImplemenation(session->login, session->password);
}

void LoginPanel::SetAttemptUnderWay(bool underWay) {
    session->isAttemptUnderWay = underWay;
}

bool LoginPanel::IsLoginAndPasswordValid(const std::string& login, const std::string& password) {
    if (!login.empty() && !password.empty())
        return true;
    Messages::TellError(Messages::Term("EMPTY_LOGIN_PWD"));
    return false;
}

void LoginPanel::SaveLogin() {
    SavePlayerPref(loginPlayerPrefKey, session->login);
    SavePlayerPref(pwdPlayerPrefKey, session->password);
}

bool LoginPanel::ReadLogin() {
    const std::optional<std::string> login = ReadPlayerPref(loginPlayerPrefKey);
    const std::optional<std::string> password = ReadPlayerPref(pwdPlayerPrefKey);
    if (!login || !password)
        return false;
    Log::Info("Restoring user login");
    session->login = *login;
    Fill(inputLoginField, *login);
    session->password = *password;
    Fill(inputPasswordField, *password);
    return true;
}

void LoginPanel::ClearLogin() {
    Preferences::Delete(loginPlayerPrefKey);
    Preferences::Delete(pwdPlayerPrefKey);
    Preferences::Save();
    session->password.clear();
    Fill(inputPasswordField, "");
}

void LoginPanel::SavePlayerPref(const std::string& key, const std::string& value) {
    const std::string keyText = CipherSetting("keyText");
    const std::string controlText = CipherSetting("controlText");
    if (keyText.empty() || controlText.empty())
        return Log::Warning("{} is not stored: the configuration lacks storedLogin.keyText or .controlText", key);
    Preferences::SetText(key, CrytographyTools::EncryptTDES(controlText + value, keyText));
    Preferences::Save();
}

std::optional<std::string> LoginPanel::ReadPlayerPref(const std::string& key) {
    const std::string controlText = CipherSetting("controlText");
    if (!Preferences::Has(key) || controlText.empty())
        return std::nullopt;
    try {
        const std::string text = CrytographyTools::Decrypt(Preferences::GetText(key), CipherSetting("keyText"));
        return text.starts_with(controlText) ? std::optional(text.substr(controlText.size())) : std::nullopt;
    } catch (const CrytographyTools::CipherError&) {
        return std::nullopt;
    }
}

void LoginPanel::Describe(Type<LoginPanel>& type) {
    type.Setting("inputLoginField", &LoginPanel::inputLoginField)
        .Setting("inputPasswordField", &LoginPanel::inputPasswordField)
        .Setting("onLoginSucces", &LoginPanel::onLoginSucces)
        .Setting("onLoginFail", &LoginPanel::onLoginFail)
        .Property("loginField", &LoginPanel::LoginField, &LoginPanel::SetLoginField)
        .Property("passwordField", &LoginPanel::PasswordField, &LoginPanel::SetPasswordField)
        .Operation("StartLogin", &LoginPanel::StartLogin)
        .Operation("SaveLogin", &LoginPanel::SaveLogin)
        .Operation("ReadLogin", &LoginPanel::ReadLogin)
        .Operation("ClearLogin", &LoginPanel::ClearLogin)
        .Operation("LoginSuccess", &LoginPanel::LoginSuccess)
        .Operation("LoginFail", &LoginPanel::LoginFail);
}

} // namespace Morvana

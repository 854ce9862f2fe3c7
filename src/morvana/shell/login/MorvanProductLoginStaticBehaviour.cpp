#include "morvana/shell/login/MorvanProductLoginStaticBehaviour.h"

#include "morvana/shell/Messages.h"
#include "morvana/toolbox/io/CrytographyTools.h"

using namespace Engine;

namespace Morvana {

void MorvanProductLoginStaticBehaviour::Init() {
    if (autoSaveUser)
        ReadLogin();
    else
        ClearLogin();
}

void MorvanProductLoginStaticBehaviour::LoginImplemenation(const std::string& login, const std::string& password) {
    const std::string digest = CrytographyTools::GetHashString(CrytographyTools::HashAlgorithm::Sha256, password);
    const bool isAccepted = std::ranges::any_of(loginList, [&](const MorvanProductLoginStaticLoginItem& account) {
        return account.active && account.login == login && account.password == digest;
    });
    if (!isAccepted) {
        Messages::TellError(Messages::Term("WRONG_LOGIN"));
        return LoginFail();
    }
    if (autoSaveUser)
        SaveLogin();
    LoginSuccess();
}

void MorvanProductLoginStaticLoginItem::Describe(Type<MorvanProductLoginStaticLoginItem>& type) {
    type.Setting("login", &MorvanProductLoginStaticLoginItem::login)
        .Setting("password", &MorvanProductLoginStaticLoginItem::password)
        .Setting("active", &MorvanProductLoginStaticLoginItem::active);
}

void MorvanProductLoginStaticBehaviour::Describe(Type<MorvanProductLoginStaticBehaviour>& type) {
    type.Inherits<AbstractMorvanProductLoginBehaviour>()
        .Setting("autoSaveUser", &MorvanProductLoginStaticBehaviour::autoSaveUser)
        .Property("AutoSaveUser", &MorvanProductLoginStaticBehaviour::autoSaveUser)
        .Setting("loginList", &MorvanProductLoginStaticBehaviour::loginList);
}

} // namespace Morvana

#pragma once

#include "morvana/shell/login/AbstractMorvanProductLoginBehaviour.h"

namespace Morvana {

struct MorvanProductLoginStaticLoginItem {
    std::string login;
    /// Its SHA-256 digest, in lower-case hexadecimal.
    std::string password;
    bool active = false;

    static void Describe(Engine::Type<MorvanProductLoginStaticLoginItem>& type);
};

/// Signs in against a list of accounts in the scene, without any server.
class MorvanProductLoginStaticBehaviour : public AbstractMorvanProductLoginBehaviour {
public:
    /// Store a successful sign-in, and fill the fields with it at the next start.
    bool autoSaveUser = true;
    std::vector<MorvanProductLoginStaticLoginItem> loginList;

    static void Describe(Engine::Type<MorvanProductLoginStaticBehaviour>& type);

private:
    void Init() override;
    void LoginImplemenation(const std::string& login, const std::string& password) override;
};

} // namespace Morvana

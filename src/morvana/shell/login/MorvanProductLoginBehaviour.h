#pragma once

#include "engine/scene/CrossSceneRef.h"
#include "morvana/cache/WebServiceCacheFactory.h"
#include "morvana/shell/Messages.h"
#include "morvana/shell/login/AbstractMorvanProductLoginBehaviour.h"
#include "morvana/shell/sources/ServerPaths.h"

namespace Morvana {

/// Signs in with the login web service. Whoever has signed in before can do so offline, from the kept reply.
class MorvanProductLoginBehaviour : public AbstractMorvanProductLoginBehaviour {
public:
    /// Store a successful sign-in, and repeat it at the next start.
    bool autoConnectUser = true;
    ServerPathObject server;
    Engine::CrossSceneRef<WebServiceCacheFactory> wsCacheFactory;
    std::string loginParameterName = "login";
    std::string passwordParameterName = "pwd";
    /// Else the password travels in the query of a GET.
    bool usePost = true;

    void LoginSuccess() override;

    static void Describe(Engine::Type<MorvanProductLoginBehaviour>& type);

private:
    void Init() override;
    void LoginImplemenation(const std::string& login, const std::string& password) override;
    void OnDestroyed() override { mInfoWaitLogin.Hide(); }

    void OnRequestFinished(const WebServiceCacheItem& request, const WebServiceItemUrl& address);

    Messages::Notice mInfoWaitLogin;
};

} // namespace Morvana

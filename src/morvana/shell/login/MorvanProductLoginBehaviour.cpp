#include "morvana/shell/login/MorvanProductLoginBehaviour.h"

#include "engine/device/Device.h"
#include "morvana/shell/internal/login/UserInfo.h"
#include "morvana/toolbox/Helpers.h"

using namespace Engine;

namespace Morvana {

using Messages::Term;

namespace {

constexpr int kFramesBeforeAutoConnect = 3;

void ReportConnectionFailure(const std::string& error) {
    Messages::TellError(Term("LOGIN_CONNEXION_FAILED") + "\n" +
                        (Device::Current().networkReachable ? error : Term("NO_INTERNET")));
    Log::Error("Error on login : {}", error);
}

/// Sets `USER_INFO` from a reply that accepts the user.
bool ReadReply(const std::string& text) {
    *USER_INFO = nullptr;
    try {
        const Json reply = Json::Parse(text);
        if (!reply.IsObject())
            throw JsonError("The reply is not an object");
        if (reply.Has("error")) {
            Messages::TellError(reply["error"].AsText());
            return false;
        }
        *USER_INFO = reply;
        return true;
    } catch (const JsonError& error) {
        Log::Error("Error parsing json : {}", error.what());
        return false;
    }
}

} // namespace

void MorvanProductLoginBehaviour::Init() {
    if (!autoConnectUser)
        ClearLogin();
    else if (ReadLogin())
        Start(Helpers::InvokeWaitEndFrame([this] { StartLogin(); }, kFramesBeforeAutoConnect));
}

void MorvanProductLoginBehaviour::LoginImplemenation(const std::string& login, const std::string& password) {
    const WebServiceItemUrl address{server, {{loginParameterName, login}, {passwordParameterName, password}}};
    const auto request = wsCacheFactory->Download(address);
    request->mUsePost = usePost;
    request->onFinishedDelegate = [self = Ref(this), address](const WebServiceCacheItem& finished) {
        SetAttemptUnderWay(false);
        if (self)
            self->OnRequestFinished(finished, address);
    };
    mInfoWaitLogin = Messages::Notice::Waiting(Term("CONNECTING_IN_PROGRESS"));
    SetAttemptUnderWay(true);
    request->Process();
}

void MorvanProductLoginBehaviour::OnRequestFinished(const WebServiceCacheItem& request,
                                                    const WebServiceItemUrl& address) {
    mInfoWaitLogin.Hide();
    if (request.HasError() || !request.IsSuccess()) {
        ReportConnectionFailure(request.ErrorMessage());
        return LoginFail();
    }

    const std::string reply = request.DataAsText();
    Log::Info("Server Response : \n{}", reply);
    if (!ReadReply(reply)) {
        Guarded([&] { wsCacheFactory->DeleteCacheEntry(address); });
        return LoginFail();
    }
    if (autoConnectUser)
        SaveLogin();
    LoginSuccess();
}

void MorvanProductLoginBehaviour::LoginSuccess() {
    Messages::Notify(Term("CONNECT_OK"));
    onLoginSucces.Raise();
}

void MorvanProductLoginBehaviour::Describe(Type<MorvanProductLoginBehaviour>& type) {
    type.Inherits<AbstractMorvanProductLoginBehaviour>()
        .Setting("autoConnectUser", &MorvanProductLoginBehaviour::autoConnectUser)
        .Setting("server", &MorvanProductLoginBehaviour::server)
        .Setting("wsCacheFactory", &MorvanProductLoginBehaviour::wsCacheFactory)
        .Setting("loginParameterName", &MorvanProductLoginBehaviour::loginParameterName)
        .Setting("passwordParameterName", &MorvanProductLoginBehaviour::passwordParameterName)
        .Setting("usePost", &MorvanProductLoginBehaviour::usePost);
}

} // namespace Morvana

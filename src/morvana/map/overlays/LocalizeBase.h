#pragma once

#include "engine/net/WebRequest.h"
#include "engine/scene/Task.h"
#include "morvana/data/Variables.h"
#include "morvana/map/overlays/AMapOverlay.h"

namespace Morvana {

/// An overlay of results from a routing service. The application draws what the authors fetched beforehand.
class LocalizeBase : public AMapOverlay {
public:
    using ErrorCallback = std::function<void(const std::string&)>;
    using JsonCallback = std::function<void(const Engine::Json&)>;

    /// The service's key.
    Engine::Shared<StringVariable> authOpenRouteService;
    Engine::Shared<StringVariable> urlOpenRouteService;
    /// The last reply.
    Engine::Json json;

    /// The key goes as it is, without the name of a scheme.
    static void AddHeadersToRequest(Engine::WebRequest& request, const std::string& userToken);

    static void Describe(Engine::Type<LocalizeBase>& type);

protected:
    LocalizeBase() = default;

    std::string ServiceKey() const { return authOpenRouteService ? authOpenRouteService->Value().value_or("") : ""; }
    std::string ServiceUrl() const { return urlOpenRouteService->Value().value_or(""); }
    /// Where journeys start, as [longitude, latitude].
    Engine::Json ProjectLocation() const;

    Engine::WebRequest Post(std::string url, const Engine::Json& body) const;
    /// Sends the request in the next frame, without cookies, and gives it back once it has ended.
    static Engine::RoutineOf<Engine::WebRequest> Exchange(Engine::WebRequest request);
    /// Stores the reply of a request that has ended in `json`. Otherwise logs why not, and tells `onError`.
    bool TakeReply(const Engine::WebRequest& request, const ErrorCallback& onError);
};

} // namespace Morvana

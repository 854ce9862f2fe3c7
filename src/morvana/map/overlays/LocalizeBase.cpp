/*
 * Holds the steps of a request that the routing overlays share. Post builds a request with the
 * service's headers, Exchange sends it and waits, and TakeReply checks the result and stores it in
 * json, where the subclasses read it. Each good reply overwrites that member, so it must be read
 * before another request completes.
 */
#include "morvana/map/overlays/LocalizeBase.h"

#include "morvana/map/internal/documents/GeoJson.h"
#include "morvana/toolbox/io/EngineWebrequestHelper.h"

namespace Morvana {

using namespace Engine;

void LocalizeBase::AddHeadersToRequest(WebRequest& request, const std::string& userToken) {
    if (!userToken.empty())
        request.SetHeader("Authorization", userToken);
    request.SetHeader("Content-Type", "application/json");
}

Json LocalizeBase::ProjectLocation() const {
    const AUiGpsMap& widget = Map();
    if (widget.projectIsCenteredOnTheMap)
        return Json::Array{widget.mapLongitude, widget.mapLatitude};
    return GeoJson::WritePosition(GpsCoord(widget.customProjectGpsCoord));
}

WebRequest LocalizeBase::Post(std::string url, const Json& body) const {
    WebRequest request = EngineWebrequestHelper::CreateRawPost(std::move(url), body);
    AddHeadersToRequest(request, ServiceKey());
    return request;
}

// Takes the request by value so that the coroutine owns it while it is suspended.
RoutineOf<WebRequest> LocalizeBase::Exchange(WebRequest request) {
    WebRequest::ClearCookies();
    AWAIT(Wait::NextFrame());
    request.Send();
    AWAIT(request);
    co_return std::move(request);
}

// A reply that parses to an array or a bare number is refused too, and on failure json keeps its
// earlier content.
bool LocalizeBase::TakeReply(const WebRequest& request, const ErrorCallback& onError) {
    std::optional<Json> reply = request.IsSuccess() ? Json::TryParse(request.Text()) : std::nullopt;
    if (reply && reply->IsObject()) {
        json = std::move(*reply);
        return true;
    }
    const std::string error =
        request.IsSuccess() ? "The routing service's reply is not a JSON object" : request.Error();
    Log::Error("{}", error);
    if (onError)
        onError(error);
    return false;
}

void LocalizeBase::Describe(Type<LocalizeBase>& type) {
    type.Inherits<AMapOverlay>()
        .Setting("authOpenRouteService", &LocalizeBase::authOpenRouteService)
        .Setting("urlOpenRouteService", &LocalizeBase::urlOpenRouteService)
        .Property("json", &LocalizeBase::json);
}

} // namespace Morvana

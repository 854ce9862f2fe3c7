#include "morvana/toolbox/io/EngineWebrequestHelper.h"

using namespace Engine;

namespace Morvana::EngineWebrequestHelper {

WebRequest CreateRawPost(std::string url, ByteView bytes) {
    WebRequest request(std::move(url), WebMethod::Post);
    request.options.body.assign(bytes.begin(), bytes.end());
    return request;
}

WebRequest CreateRawPost(std::string url, const std::string& text) {
    return CreateRawPost(std::move(url), AsBytes(text));
}

WebRequest CreateRawPost(std::string url, const Json& jsonObject) {
    return CreateRawPost(std::move(url), jsonObject.Dump());
}

} // namespace Morvana::EngineWebrequestHelper

#pragma once

#include "engine/base/Json.h"
#include "engine/net/WebRequest.h"

/// Unsent POST requests whose body is given as it is. The content type and other headers are the caller's.
namespace Morvana::EngineWebrequestHelper {

Engine::WebRequest CreateRawPost(std::string url, Engine::ByteView bytes);
Engine::WebRequest CreateRawPost(std::string url, const std::string& text);
Engine::WebRequest CreateRawPost(std::string url, const Engine::Json& jsonObject);

} // namespace Morvana::EngineWebrequestHelper

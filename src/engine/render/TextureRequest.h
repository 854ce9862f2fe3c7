#pragma once

#include "engine/base/Background.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Texture.h"

namespace Engine {

namespace Detail {

/// What a texture request gives once done.
struct TextureOutcome {
    Shared<Texture> texture;
    std::string error;
    bool done = false;
};

} // namespace Detail

/// Fetches a PNG, JPEG or TIFF picture from an http, https or "file://" address, and decodes it off the main thread.
///
///     TextureRequest request(url);
///     AWAIT(request);
///     if (request.IsSuccess()) image->SetSprite(Sprite::Of(request.Result()));
///
/// It starts when it is made; destroying it abandons it.
class TextureRequest {
public:
    explicit TextureRequest(const std::string& url);

    bool IsDone() const { return mState->done; }
    bool IsSuccess() const { return bool(mState->texture); }
    /// None unless it succeeded. Named after the file, without its ending.
    const Shared<Texture>& Result() const { return mState->texture; }
    /// Why there is no texture: the transfer failed, or what came is no picture.
    const std::string& Error() const { return mState->error; }
    /// The exchange itself, for its status, body and progress.
    const WebRequest& Web() const { return mState->web; }

private:
    struct State : Detail::TextureOutcome {
        WebRequest web;
    };

    static void Decode(const std::shared_ptr<State>& state);

    std::shared_ptr<State> mState;
};

/// Loads a texture of the built-in resources, decoding a picture file off the main thread. Awaited like
/// `TextureRequest`; a missing resource gives no texture and no error.
class ResourceTextureRequest {
public:
    explicit ResourceTextureRequest(std::string_view path);

    bool IsDone() const { return mState->done; }
    bool IsSuccess() const { return bool(mState->texture); }
    const Shared<Texture>& Result() const { return mState->texture; }
    /// Why a resource that exists gave no texture.
    const std::string& Error() const { return mState->error; }

private:
    std::shared_ptr<Detail::TextureOutcome> mState = std::make_shared<Detail::TextureOutcome>();
};

} // namespace Engine

/*
 * Both requests lead picture files to DecodeInto, which decodes the bytes in the background and
 * then fills the outcome that the caller polls. One gets its bytes from a web transfer, the other
 * from the application's content. A failed transfer, read or decoding leaves its error in the
 * outcome and marks it done. Pending work holds the outcome weakly, so dropping a request leaves
 * it without a target.
 */
#include "engine/render/TextureRequest.h"

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/image/Codecs.h"

namespace Engine {
namespace {

/// Decodes a picture file off the main thread, then gives the texture, named `name`, or why there is none; nothing
/// once the request is gone.
void DecodeInto(std::weak_ptr<Detail::TextureOutcome> target, Bytes file, std::string name) {
    struct Decoded {
        Bitmap pixels;
        std::string error;
    };
    // Shared by both steps: the first fills it, and the second reads it only after that.
    const auto decoded = std::make_shared<Decoded>();
    Background::Run(
        [decoded, file = std::move(file)] {
            try {
                decoded->pixels = DecodeImage(file);
            } catch (const std::exception& error) {
                decoded->error = error.what();
            }
        },
        [decoded, target = std::move(target), name = std::move(name)] {
            const auto outcome = target.lock();
            if (!outcome)
                return;
            if (decoded->error.empty()) {
                // The asset is made here rather than in the background step, which handles only
                // plain pixels.
                outcome->texture = MakeAsset<Texture>(std::move(decoded->pixels));
                outcome->texture->SetName(name);
            }
            outcome->error = decoded->error;
            outcome->done = true;
        });
}

} // namespace

TextureRequest::TextureRequest(const std::string& url) : mState(std::make_shared<State>(State{{}, WebRequest(url)})) {
    // The state owns this transfer, so a callback that held the state strongly could keep both
    // alive.
    mState->web.Send([weak = std::weak_ptr(mState)] {
        if (const auto state = weak.lock())
            Decode(state);
    });
}

void TextureRequest::Decode(const std::shared_ptr<State>& state) {
    if (!state->web.IsSuccess()) {
        state->error = state->web.Error();
        state->done = true;
        return;
    }
    DecodeInto(state, state->web.Data(), Paths::Stem(state->web.options.url));
}

ResourceTextureRequest::ResourceTextureRequest(std::string_view path) {
    const std::optional<std::string> file = Resources::FileOf(path, TypeOf<Texture>());
    const std::string ending = file ? Paths::Ending(*file) : "";
    if (ending != ".png" && ending != ".jpg" && ending != ".jpeg" && ending != ".tif" && ending != ".tiff") {
        // Nothing to decode: missing, or a texture described in content.
        mState->texture = file ? Resources::Load<Texture>(path) : nullptr;
        mState->done = true;
        return;
    }
    Bytes bytes;
    try {
        // The file is read on the calling thread; only its decoding goes to the background.
        bytes = Content::Application().Read(*file);
    } catch (const std::exception& error) {
        mState->error = error.what();
        mState->done = true;
        return;
    }
    DecodeInto(mState, std::move(bytes), Paths::Stem(*file));
}

} // namespace Engine

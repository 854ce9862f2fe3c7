#include "engine/render/TextureRequest.h"

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/image/Codecs.h"

namespace Engine {

TextureRequest::TextureRequest(const std::string& url) : mState(std::make_shared<State>(State{WebRequest(url)})) {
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

    struct Outcome {
        Bitmap pixels;
        std::string error;
    };
    const auto outcome = std::make_shared<Outcome>();
    Background::Run(
        [outcome, file = state->web.Data()] {
            try {
                outcome->pixels = DecodeImage(file);
            } catch (const std::exception& error) {
                outcome->error = error.what();
            }
        },
        [outcome, weak = std::weak_ptr(state)] {
            const auto state = weak.lock();
            if (!state)
                return;
            if (outcome->error.empty()) {
                state->texture = MakeAsset<Texture>(std::move(outcome->pixels));
                state->texture->SetName(Paths::Stem(state->web.options.url));
            }
            state->error = outcome->error;
            state->done = true;
        });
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
        bytes = Content::Application().Read(*file);
    } catch (const std::exception& error) {
        mState->error = error.what();
        mState->done = true;
        return;
    }
    struct Outcome {
        Bitmap pixels;
        std::string error;
    };
    const auto outcome = std::make_shared<Outcome>();
    Background::Run(
        [outcome, bytes = std::move(bytes)] {
            try {
                outcome->pixels = DecodeImage(bytes);
            } catch (const std::exception& error) {
                outcome->error = error.what();
            }
        },
        [outcome, weak = std::weak_ptr(mState), name = Paths::Stem(*file)] {
            const auto state = weak.lock();
            if (!state)
                return;
            if (outcome->error.empty()) {
                state->texture = MakeAsset<Texture>(std::move(outcome->pixels));
                state->texture->SetName(name);
            }
            state->error = outcome->error;
            state->done = true;
        });
}

} // namespace Engine

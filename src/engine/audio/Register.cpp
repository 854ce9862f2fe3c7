/*
 * Registers the audio types, has sound files decoded into `AudioClip` assets, and lets the mixer
 * advance in the animation stage.
 */
#include "engine/audio/Register.h"

#include "engine/assets/Content.h"
#include "engine/audio/AudioLevelMeter.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerGroups.h"
#include "engine/scene/Runtime.h"

namespace Engine {

void RegisterAudio() {
    RegisterTypes<AudioClip, Tone, AudioSource, MixerGroup, MixerSnapshot, AudioLevelMeter>();
    AddImporter<AudioClip>({".wav", ".ogg", ".mp3", ".flac", ".m4a"}, [](const AssetFile& file) -> Shared<Asset> {
        return MakeAsset<AudioClip>(DecodeSound(file.Contents()));
    });
    // Fed the unscaled delta, so that transitions do not follow the time scale.
    Runtime::AddSystem(Stage::Animation, [] { Mixer::Get().Advance(Time::UnscaledDelta()); });
}

} // namespace Engine

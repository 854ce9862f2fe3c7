#include "engine/audio/AudioClip.h"

#include "engine/audio/Ffmpeg.h"

namespace Engine {

void AudioClip::Describe(Type<AudioClip>& type) {
    type.Property("length", &AudioClip::Length);
}

void Tone::OnLoaded() {
    constexpr float kLongest = 10;
    // An abrupt start or end would be heard as a crack.
    constexpr float kAttack = 0.001f;
    Samples samples;
    const int frames = RoundToInt(Clamp(seconds, 0, kLongest) * kSampleRate);
    for (int frame = 0; frame < frames; ++frame) {
        const float time = float(frame) / kSampleRate;
        const float envelope = Clamp01(time / kAttack) * std::pow(1 - float(frame) / float(frames), 4.0f);
        samples.insert(samples.end(), kSoundChannels, loudness * envelope * std::sin(2 * kPi * frequency * time));
    }
    SetSamples(std::move(samples));
}

void Tone::Describe(Type<Tone>& type) {
    type.Inherits<AudioClip>()
        .Setting("frequency", &Tone::frequency)
        .Setting("seconds", &Tone::seconds)
        .Setting("loudness", &Tone::loudness);
}

Samples DecodeSound(ByteView file) {
    Ffmpeg::Input input(file);
    const AVStream* stream = input.SelectStream(AVMEDIA_TYPE_AUDIO);
    Ffmpeg::Check(stream ? 0 : AVERROR_STREAM_NOT_FOUND);
    Ffmpeg::Decoder decoder(input, *stream);
    Ffmpeg::Resampler resampler;

    // Growing by each frame would copy the samples over and over and could hold twice their memory. The stated length,
    // with a little to spare for the resampler, is trusted only as far as the file's size makes it likely.
    constexpr double kSpare = 1.01;
    constexpr double kMostSamplesPerByte = 32;
    const double stated = std::ceil(input.Length() * kSampleRate * kSpare + kSampleRate / 100.0) * kSoundChannels;
    Samples samples;
    samples.reserve(std::size_t(std::min(stated, double(file.size()) * kMostSamplesPerByte)));
    const AVPacket* packet = nullptr;
    do {
        packet = input.Read();
        decoder.Decode(packet, [&](const AVFrame& frame, double) {
            const Samples converted = resampler.Convert(frame);
            samples.insert(samples.end(), converted.begin(), converted.end());
        });
    } while (packet);
    const Samples held = resampler.Flush();
    samples.insert(samples.end(), held.begin(), held.end());
    return samples;
}

} // namespace Engine

// Writes the residence's sounds as 16-bit mono PCM in WAV files: the film's music, a slow walk through four chords,
// each plucked as an arpeggio over a held bass; and with --garden the garden's ambience, a breeze in the leaves with
// birds, which loops without a seam.
#include "engine/base/Files.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string_view>

namespace {

constexpr int kRate = 16000;
constexpr float kSeconds = 40;
constexpr float kChordSeconds = 5;
constexpr float kPi = 3.14159265f;
constexpr float kGardenSeconds = 8;

/// Frequencies of the bass and of three notes above it, in hertz: I, vi, IV and V of D major.
constexpr std::array<std::array<float, 4>, 4> kChords = {{
    {73.42f, 293.66f, 369.99f, 440.00f},
    {61.74f, 246.94f, 293.66f, 369.99f},
    {98.00f, 293.66f, 392.00f, 493.88f},
    {110.0f, 277.18f, 329.63f, 440.00f},
}};

float Sample(float t) {
    const int chord = int(t / kChordSeconds) % int(kChords.size());
    const float inChord = std::fmod(t, kChordSeconds);
    const auto& notes = kChords[size_t(chord)];
    // The bass swells and dies with its chord; each note of the arpeggio is struck in turn and rings on.
    float value = 0.5f * std::sin(kPi * inChord / kChordSeconds) * std::sin(2 * kPi * notes[0] * t);
    for (int strike = 0; strike < 8; ++strike) {
        const float since = inChord - strike * kChordSeconds / 8;
        if (since < 0)
            continue;
        const float note = notes[size_t(1 + strike % 3)];
        value += 0.3f * std::exp(-2.5f * since) * std::min(1.0f, since * 200) * std::sin(2 * kPi * note * t);
    }
    // In and out softly at the ends of the whole track.
    const float edge = std::min({1.0f, t / 1.5f, (kSeconds - t) / 1.5f});
    return 0.4f * edge * value;
}

/// The breeze and the birds, over and over: everything in it repeats within `kGardenSeconds`.
class Garden {
public:
    float Next(float t) {
        // White noise, smoothed twice into a rustle, which swells twice a loop.
        mSeed = mSeed * 1664525u + 1013904223u;
        const float white = float(mSeed >> 8) / float(1 << 23) - 1;
        mLow += 0.06f * (white - mLow);
        mLower += 0.06f * (mLow - mLower);
        const float swell = 0.75f + 0.25f * std::sin(2 * kPi * 2 * t / kGardenSeconds);
        float value = 2.2f * swell * mLower;
        // Three birds, each a run of quick falling chirps.
        constexpr std::array<std::array<float, 3>, 3> kBirds = {{{0.6f, 3400, 5}, {3.1f, 2800, 3}, {5.7f, 3900, 4}}};
        for (const auto& [start, pitch, chirps] : kBirds)
            for (int chirp = 0; chirp < int(chirps); ++chirp) {
                const float since = t - start - 0.14f * float(chirp);
                if (since < 0 || since > 0.09f)
                    continue;
                const float sweep = pitch * (1 - 1.5f * since);
                value += 0.12f * std::sin(kPi * since / 0.09f) * std::sin(2 * kPi * sweep * since);
            }
        return value;
    }

private:
    std::uint32_t mSeed = 11;
    float mLow = 0;
    float mLower = 0;
};

void Put(std::string& bytes, std::uint32_t value, int size) {
    for (int index = 0; index < size; ++index)
        bytes.push_back(char((value >> (8 * index)) & 0xFF));
}

void WriteWav(const std::string& path, float seconds, const std::function<float(float)>& sample) {
    const auto frames = std::uint32_t(seconds * kRate);
    std::string wav = "RIFF";
    Put(wav, 36 + frames * 2, 4);
    wav += "WAVEfmt ";
    Put(wav, 16, 4);
    Put(wav, 1, 2); // PCM
    Put(wav, 1, 2); // mono
    Put(wav, kRate, 4);
    Put(wav, kRate * 2, 4);
    Put(wav, 2, 2);
    Put(wav, 16, 2);
    wav += "data";
    Put(wav, frames * 2, 4);
    for (std::uint32_t frame = 0; frame < frames; ++frame) {
        const float value = std::clamp(sample(float(frame) / kRate), -1.0f, 1.0f);
        Put(wav, std::uint32_t(std::int16_t(std::lround(value * 32767))) & 0xFFFF, 2);
    }
    Engine::Files::MakeFolders(path.substr(0, path.rfind('/')));
    Engine::Files::Write(path, wav);
}

} // namespace

int main(int argc, char** argv) {
    const bool garden = argc == 3 && std::string_view(argv[1]) == "--garden";
    if (argc != 2 && !garden) {
        fmt::print(stderr, "usage: sample-music [--garden] FILE.wav\n");
        return 2;
    }
    if (garden) {
        Garden sounds;
        WriteWav(argv[2], kGardenSeconds, [&](float t) { return sounds.Next(t); });
    } else {
        WriteWav(argv[1], kSeconds, Sample);
    }
    return 0;
}

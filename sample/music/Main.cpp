// Writes the residence film's music: a slow walk through four chords, each plucked as an arpeggio over a held bass,
// as 16-bit mono PCM in a WAV file.
#include "engine/base/Files.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <cstdint>

namespace {

constexpr int kRate = 16000;
constexpr float kSeconds = 40;
constexpr float kChordSeconds = 5;
constexpr float kPi = 3.14159265f;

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

void Put(std::string& bytes, std::uint32_t value, int size) {
    for (int index = 0; index < size; ++index)
        bytes.push_back(char((value >> (8 * index)) & 0xFF));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: sample-music FILE.wav\n");
        return 2;
    }
    const auto frames = std::uint32_t(kSeconds * kRate);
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
        const float value = std::clamp(Sample(float(frame) / kRate), -1.0f, 1.0f);
        Put(wav, std::uint32_t(std::int16_t(std::lround(value * 32767))) & 0xFFFF, 2);
    }
    Engine::Files::MakeFolders(std::string(argv[1]).substr(0, std::string(argv[1]).rfind('/')));
    Engine::Files::Write(argv[1], wav);
    return 0;
}

#include "Bench.h"
#include "engine/device/Device.h"
#include "engine/image/Codecs.h"
#include "engine/render/TextureRequest.h"
#include "engine/scene/Runtime.h"
#include "support/TemporaryFolder.h"

#include <thread>

using namespace Engine;

namespace {

constexpr int kWidth = 8192;
constexpr int kHeight = 4096;

/// Something for the codec to work at, as a photograph would: bands of colour that change along both axes.
Bitmap Panorama() {
    Bitmap picture(kWidth, kHeight);
    std::span<Color32> pixels = picture.Pixels();
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            pixels[std::size_t(y) * kWidth + x] = {std::uint8_t(x * 7 + y), std::uint8_t((x ^ y) >> 3),
                                                   std::uint8_t(y * 3 - x), 255};
    return picture;
}

} // namespace

BENCH(PanoramaLoading) {
    const Testing::TemporaryFolder home;
    const std::string file = home / "panorama.jpg";
    Files::Write(file, EncodeJpeg(Panorama(), 90));
    const Bytes bytes = Files::Read(file);
    const Log::Capture quiet([](Log::Level, std::string_view) {});
    Device::Current().UseFolders(home.Path(), home.Path());

    const double decoding = Bench::Seconds([&] { DecodeImage(bytes); }, 3);

    Runtime runtime;
    double mainThread = INFINITY;
    for (int run = 0; run < 3; ++run) {
        double frames = 0;
        const TextureRequest request("file://" + file);
        while (!request.IsDone()) {
            frames += Bench::Seconds([&] { runtime.Step(); }, 1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (!request.IsSuccess())
            throw std::runtime_error("The panorama did not load: " + request.Error());
        mainThread = std::min(mainThread, frames);
    }
    Bench::Report("main thread's work while an 8192 x 4096 panorama loads / decoding it", mainThread / decoding, 0.25);
}

/*
 * Resamples bitmaps either by averaging covered areas or by blending the four nearest pixels.
 * Averaging treats the axes separately: weights are worked out once for columns and once for rows,
 * the source rows under a new row are summed into one line of floats, and that line is then
 * reduced across. Blending computes each new pixel on its own, from its centre. Both gather floats
 * and round to 8 bits only at the end, so rounding errors do not pile up.
 */
#include "engine/image/Resize.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine {
namespace {

/// A weighted sum of pixels.
struct Sum {
    float r = 0, g = 0, b = 0, a = 0;

    template <class Pixel>
    void Add(const Pixel& pixel, float weight) {
        r += pixel.r * weight;
        g += pixel.g * weight;
        b += pixel.b * weight;
        a += pixel.a * weight;
    }

    Color32 Rounded() const {
        // The cast truncates, so adding 0.5 rounds to the nearest value: 99.6 becomes 100. Full
        // white reaches 255.5, and weights may add up to a hair over 1, hence the cap.
        const auto round = [](float value) { return static_cast<uint8_t>(std::min(value + 0.5f, 255.0f)); };
        return {round(r), round(g), round(b), round(a)};
    }
};

struct Tap {
    int index;
    float weight;
};

/// For each new pixel along one axis, the source pixels that it covers and their shares.
std::vector<std::vector<Tap>> BoxTaps(int from, int to) {
    // Shrinking 5 to 2 gives a span of 2.5: the first new pixel takes sources 0, 1 and 2 with
    // weights 0.4, 0.4 and 0.2, the second takes 2, 3 and 4 with 0.2, 0.4 and 0.4. Enlarging 2 to
    // 4 gives each new pixel one tap of weight 1.
    std::vector<std::vector<Tap>> taps(to);
    const double span = static_cast<double>(from) / to;
    for (int i = 0; i < to; ++i) {
        const double start = i * span;
        const double end = start + span;
        // In the last step `end` may round to just above `from`; the second condition keeps the
        // index inside the source.
        for (int index = static_cast<int>(start); index < end && index < from; ++index) {
            const double covered = std::min<double>(index + 1, end) - std::max<double>(index, start);
            taps[i].push_back({index, static_cast<float>(covered / span)});
        }
    }
    return taps;
}

void RequirePixels(const Bitmap& source) {
    if (source.IsEmpty())
        throw std::invalid_argument("An empty picture cannot be resampled");
}

} // namespace

Bitmap ResizeBox(const Bitmap& source, int width, int height) {
    RequirePixels(source);
    Bitmap result(width, height);
    const auto columns = BoxTaps(source.Width(), width);
    const auto rows = BoxTaps(source.Height(), height);
    std::vector<Sum> line;
    for (int y = 0; y < height; ++y) {
        // The line is as wide as the source and must start from zero for each new row.
        line.assign(source.Width(), {});
        for (const Tap& row : rows[y]) {
            const auto pixels = source.Row(row.index);
            for (size_t x = 0; x < pixels.size(); ++x)
                line[x].Add(pixels[x], row.weight);
        }
        const auto pixels = result.Row(y);
        for (int x = 0; x < width; ++x) {
            Sum sum;
            for (const Tap& column : columns[x])
                sum.Add(line[column.index], column.weight);
            pixels[x] = sum.Rounded();
        }
    }
    return result;
}

Bitmap ResizeBilinear(const Bitmap& source, int width, int height) {
    // Only four source pixels are read for each new one: reducing a width of 8 to 2 reads columns
    // 1, 2, 5 and 6 and passes over the rest.
    Bitmap result(width, height);
    for (int y = 0; y < height; ++y) {
        const auto pixels = result.Row(y);
        for (int x = 0; x < width; ++x)
            pixels[x] = SampleBilinear(source, (x + 0.5f) / width, (y + 0.5f) / height);
    }
    return result;
}

Color32 SampleBilinear(const Bitmap& source, float u, float v) {
    RequirePixels(source);
    // fmax also turns NaN into 0.
    const float x = std::fmin(std::fmax(u * source.Width() - 0.5f, 0.0f), source.Width() - 1.0f);
    // Pixel centres lie at halves, hence the shift by 0.5: with a height of 4, v = 0.5 gives 1.5,
    // midway between rows 1 and 2.
    const float y = std::fmin(std::fmax(v * source.Height() - 0.5f, 0.0f), source.Height() - 1.0f);
    const int left = static_cast<int>(x);
    const int bottom = static_cast<int>(y);
    // On the last column or row both neighbours are the same pixel, and the four weights still add
    // up to 1.
    const int right = std::min(left + 1, source.Width() - 1);
    const int top = std::min(bottom + 1, source.Height() - 1);
    const float across = x - left;
    const float up = y - bottom;

    Sum sum;
    sum.Add(source.At(left, bottom), (1 - across) * (1 - up));
    sum.Add(source.At(right, bottom), across * (1 - up));
    sum.Add(source.At(left, top), (1 - across) * up);
    sum.Add(source.At(right, top), across * up);
    return sum.Rounded();
}

} // namespace Engine

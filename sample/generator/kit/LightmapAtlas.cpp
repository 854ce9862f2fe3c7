/*
 * Gives patches their places in a shared lightmap and paints light into them. Add samples each
 * patch as a grid of texels, Bake packs the grids and measures how open each texel is, and Paint
 * asks a callback for the light and writes the pixels. They must be called in that order, since
 * Paint needs the places and the height that Bake sets. Charts keep pointers to their patches, so
 * these must stay where they are until Paint is done.
 */
#include "kit/LightmapAtlas.h"

#include "kit/Openness.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <utility>

using namespace Engine;

namespace Sample {
namespace {

constexpr int kAtlasWidth = 1024;
constexpr int kLargestChart = 512;

/// The longest way across the patch along its rows (x) and along its columns (y), in metres.
Vector2 Extent(const Patch& patch) {
    // Takes the longest line and not the first, so that a patch which narrows to a point at one
    // end still gets enough texels.
    const auto longest = [](int lines, int points, auto vertexAt) {
        float most = 0;
        for (int line = 0; line < lines; ++line) {
            float length = 0;
            for (int point = 1; point < points; ++point)
                length += (vertexAt(line, point).position - vertexAt(line, point - 1).position).Length();
            most = std::max(most, length);
        }
        return most;
    };
    return {longest(patch.rows, patch.columns, [&](int row, int column) { return patch.At(column, row); }),
            longest(patch.columns, patch.rows, [&](int column, int row) { return patch.At(column, row); })};
}

// Texels lie on both ends of the length, hence one more than the spans: 2 m at 8 texels a metre
// give 17. If the patch is only 0.05 m broad it counts as a sliver and gets 5. Otherwise there is
// at least one texel for each vertex, except that a short side with two vertices makes do with
// one.
int TexelCount(float length, float breadth, int vertices, float texelsPerMetre) {
    const bool sliver = breadth * texelsPerMetre < 0.7f; // Detail along a frame or a slat is lost on the eye.
    const float spans = length * texelsPerMetre * (sliver ? 0.25f : 1);
    if (vertices == 2 && spans < 1.5f)
        return 1;
    return std::clamp(int(spans + 1.5f), vertices, kLargestChart);
}

// Runs from 0 at the first to 1 at the last. A single item sits in the middle, which also avoids
// dividing by zero.
float Share(int index, int count) {
    return count == 1 ? 0.5f : float(index) / float(count - 1);
}

} // namespace

void LightmapAtlas::Add(const Patches& patches, float texelsPerMetre, const Patches& occluders) {
    Group& group = mGroups.emplace_back(Group{{}, {}, occluders});
    for (Patch* patch : patches) {
        const Vector2 extent = Extent(*patch);
        const Chart chart{patch, TexelCount(extent.x, extent.y, patch->columns, texelsPerMetre),
                          TexelCount(extent.y, extent.x, patch->rows, texelsPerMetre), group.texels.size()};
        // Row by row, an order that Soften and Paint rely on to find a texel from its index.
        for (int y = 0; y < chart.height; ++y) {
            for (int x = 0; x < chart.width; ++x) {
                const Vertex place = patch->Between(Share(x, chart.width), Share(y, chart.height));
                group.texels.push_back({place.position, place.normal});
            }
        }
        group.charts.push_back(chart);
    }
}

void LightmapAtlas::Bake() {
    // Has to be finished before the jobs start, as they read places and the height without a lock.
    // Each job then writes only to its own group's texels and patches, so a patch must not be in
    // two groups.
    Pack();
    std::vector<std::future<void>> jobs;
    for (Group& group : mGroups) {
        jobs.push_back(std::async(std::launch::async, [this, &group] {
            MeasureOpenness(group.texels, group.occluders);
            for (const Chart& chart : group.charts) {
                WriteCoordinates(chart);
                Soften(chart, std::span(group.texels).subspan(chart.firstTexel, chart.width * chart.height));
            }
        }));
    }
    // Waits for each job and passes on an exception thrown in it.
    for (std::future<void>& job : jobs)
        job.get();
}

void LightmapAtlas::Pack() {
    std::vector<Chart*> charts;
    for (Group& group : mGroups)
        for (Chart& chart : group.charts)
            charts.push_back(&chart);
    // With the tallest first, the chart that opens a shelf sets its height and all later ones fit.
    // Charts of 512x40, 500x30 and 100x20 put the first two on one shelf; the third would reach
    // 1112, so it opens another at 40.
    std::ranges::stable_sort(charts, std::greater(), &Chart::height);

    // Starts as if a shelf were full, so that the first chart opens one.
    int x = kAtlasWidth;
    int shelf = 0;
    for (Chart* chart : charts) {
        if (x + chart->width > kAtlasWidth) {
            x = 0;
            shelf = mHeight;
            mHeight += chart->height;
        }
        chart->x = x;
        chart->y = shelf;
        x += chart->width;
    }
}

void LightmapAtlas::WriteCoordinates(const Chart& chart) const {
    Patch& patch = *chart.patch;
    for (int index = 0; Vertex & vertex : patch.vertices) {
        const float x = float(chart.x) + Share(index % patch.columns, patch.columns) * float(chart.width - 1);
        const float y = float(chart.y) + Share(index / patch.columns, patch.rows) * float(chart.height - 1);
        // The half puts vertices on texel centres. In a chart at x = 10 that is 5 wide they run
        // from 10.5 to 14.5, so filtering at the edge does not pick up the neighbouring chart,
        // which may lie right beside it.
        vertex.lightmapUv = {(x + 0.5f) / kAtlasWidth, (y + 0.5f) / float(mHeight)};
        ++index;
    }
}

/// Blurs away the steps left by the few directions tried. Edges are blurred only along themselves, so that charts
/// which meet still agree.
void LightmapAtlas::Soften(const Chart& chart, std::span<Texel> texels) {
    const auto blur = [&](int first, int count, int stride) {
        float previous = texels[first].openness;
        for (int index = 1; index + 1 < count; ++index) {
            float& value = texels[first + index * stride].openness;
            const float next = texels[first + (index + 1) * stride].openness;
            // Stores the mean but carries on with the old value, so that each texel is blurred
            // from unblurred neighbours in its line.
            previous = std::exchange(value, (previous + value + next) / 3);
        }
    };
    for (int y = 0; y < chart.height; ++y)
        blur(y * chart.width, chart.width, 1);
    for (int x = 0; x < chart.width; ++x)
        blur(x, chart.height, chart.width);
}

Bitmap LightmapAtlas::Paint(const Lighting& lighting) const {
    Bitmap lightmap(kAtlasWidth, mHeight, {0, 0, 0, 255});
    const std::span<Color32> pixels = lightmap.Pixels();
    std::vector<Rgb> light;
    for (const Group& group : mGroups) {
        for (const Chart& chart : group.charts) {
            light.assign(chart.width * chart.height, {});
            lighting(*chart.patch, std::span(group.texels).subspan(chart.firstTexel, light.size()), light);
            for (int index = 0; const Rgb& value : light) {
                // Halved before the conversion, so light of strength 2 goes in as 1. The index is
                // split into row and column: in a chart 5 wide, index 7 is row 1, column 2.
                pixels[(chart.y + index / chart.width) * kAtlasWidth + chart.x + index % chart.width] =
                    ToPixel(value / 2);
                ++index;
            }
        }
    }
    return lightmap;
}

} // namespace Sample

#include "Cutouts.h"

#include "engine/base/Random.h"

#include <cairo.h>

#include <cmath>
#include <memory>
#include <numbers>

using namespace Engine;

namespace Sample {

namespace {

/// A cairo canvas of `width` by `height` pixels, drawn in units where the picture is 1 high, from the bottom left.
class Canvas {
public:
    Canvas(int width, int height) : mWidth(width), mHeight(height) {
        cairo_translate(Pen(), 0, height);
        cairo_scale(Pen(), height, -height);
    }

    cairo_t* Pen() const { return mPen.get(); }

    void Colour(uint32_t hex, double opacity = 1) const {
        cairo_set_source_rgba(Pen(), double((hex >> 16) & 0xFF) / 255, double((hex >> 8) & 0xFF) / 255,
                              double(hex & 0xFF) / 255, opacity);
    }

    void Disc(double x, double y, double radius) const {
        cairo_new_sub_path(Pen());
        cairo_arc(Pen(), x, y, radius, 0, 2 * std::numbers::pi);
    }

    /// A rectangle with round ends, from (x0, y0) to (x1, y1) along its length.
    void Limb(double x0, double y0, double x1, double y1, double width) const {
        cairo_set_line_cap(Pen(), CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(Pen(), width);
        cairo_move_to(Pen(), x0, y0);
        cairo_line_to(Pen(), x1, y1);
        cairo_stroke(Pen());
    }

    /// Straight alpha, rows from the bottom up.
    Bitmap Picture() const {
        cairo_surface_flush(mSurface.get());
        const unsigned char* data = cairo_image_surface_get_data(mSurface.get());
        const int stride = cairo_image_surface_get_stride(mSurface.get());
        Bitmap picture(mWidth, mHeight);
        for (int y = 0; y < mHeight; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(stride) * size_t(mHeight - 1 - y));
            for (int x = 0; x < mWidth; ++x) {
                const uint32_t pixel = row[x];
                const int alpha = int(pixel >> 24);
                const auto unpremultiply = [alpha](uint32_t channel) {
                    return uint8_t(alpha == 0 ? 0 : std::min(255, int((channel & 0xFF) * 255 + alpha / 2) / alpha));
                };
                picture.At(x, y) = {unpremultiply(pixel >> 16), unpremultiply(pixel >> 8), unpremultiply(pixel),
                                    uint8_t(alpha)};
            }
        }
        return picture;
    }

private:
    int mWidth;
    int mHeight;
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> mSurface{
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, mWidth, mHeight), cairo_surface_destroy};
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> mPen{cairo_create(mSurface.get()), cairo_destroy};
};

} // namespace

Bitmap TreeCutout() {
    const Canvas canvas(512, 512);
    cairo_t* pen = canvas.Pen();
    // The trunk, and two branches into the crown.
    canvas.Colour(0x6B4F3A);
    canvas.Limb(0.5, 0.02, 0.5, 0.5, 0.045);
    canvas.Limb(0.5, 0.36, 0.38, 0.55, 0.022);
    canvas.Limb(0.5, 0.4, 0.63, 0.58, 0.02);

    // The crown: clusters of leaves, darker below and to the left, lit from the upper right.
    Random random(17);
    for (const auto& [shade, lift] : {std::pair{0x4E7A3A, -0.02}, {0x6A9A48, 0.015}, {0x8DBA5E, 0.045}})
        for (int cluster = 0; cluster < 14; ++cluster) {
            const double angle = 2 * std::numbers::pi * cluster / 14 + random.Range(-0.2f, 0.2f);
            const double reach = random.Range(0.05f, 0.2f);
            const double x = 0.5 + reach * std::cos(angle) + lift;
            const double y = 0.66 + 0.8 * reach * std::sin(angle) + lift;
            canvas.Colour(uint32_t(shade));
            canvas.Disc(x, y, random.Range(0.09f, 0.13f) - 0.25 * lift);
            cairo_fill(pen);
        }
    return canvas.Picture();
}

Bitmap PersonCutout() {
    const Canvas canvas(256, 512);
    cairo_t* pen = canvas.Pen();
    // Half a unit wide; the figure stands at x = 0.25, 1.75 m tall over the picture's 1.85.
    const double centre = 0.25;
    canvas.Colour(0x2F3B57);
    canvas.Limb(centre - 0.03, 0.03, centre - 0.035, 0.44, 0.05);
    canvas.Limb(centre + 0.03, 0.03, centre + 0.04, 0.44, 0.05);
    canvas.Colour(0x1E1E22);
    canvas.Limb(centre - 0.045, 0.02, centre - 0.015, 0.02, 0.03);
    canvas.Limb(centre + 0.02, 0.02, centre + 0.05, 0.02, 0.03);

    // A coat over the body, and the arms beside it.
    canvas.Colour(0x3F7F8C);
    cairo_move_to(pen, centre - 0.075, 0.42);
    cairo_line_to(pen, centre - 0.085, 0.76);
    cairo_curve_to(pen, centre - 0.06, 0.8, centre + 0.06, 0.8, centre + 0.085, 0.76);
    cairo_line_to(pen, centre + 0.075, 0.42);
    cairo_close_path(pen);
    cairo_fill(pen);
    canvas.Limb(centre - 0.095, 0.74, centre - 0.11, 0.48, 0.04);
    canvas.Limb(centre + 0.095, 0.74, centre + 0.115, 0.48, 0.04);
    canvas.Colour(0xE0B393);
    canvas.Disc(centre - 0.112, 0.46, 0.022);
    canvas.Disc(centre + 0.117, 0.46, 0.022);
    cairo_fill(pen);

    // The head and its hair.
    canvas.Colour(0xE0B393);
    canvas.Limb(centre, 0.78, centre, 0.82, 0.035);
    canvas.Disc(centre, 0.87, 0.055);
    cairo_fill(pen);
    canvas.Colour(0x4A3426);
    cairo_arc(pen, centre, 0.875, 0.058, -0.15, std::numbers::pi + 0.15);
    cairo_close_path(pen);
    cairo_fill(pen);
    return canvas.Picture();
}

} // namespace Sample

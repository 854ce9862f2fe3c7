/*
 * Wraps a cairo image so that callers draw in metres with north up. Shapes become a cairo path
 * which the fill or stroke that follows uses up, so that nothing carries over into the next shape.
 * Text is set letter by letter along a path, and the places it covers are remembered. Later text
 * that comes too near is dropped whole, so the order of calls is the order of priority.
 */
#include "Pen.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Town {

namespace {

std::vector<std::string> Letters(const std::string& text) {
    std::vector<std::string> letters;
    for (char byte : text) {
        // UTF-8 marks continuation bytes with the top bits 10. In é, C3 starts a letter and A9
        // joins it. Text must not begin with such a byte, since there is no letter to join yet.
        const bool continuesLetter = (byte & 0xC0) == 0x80;
        if (!continuesLetter)
            letters.emplace_back();
        letters.back() += byte;
    }
    return letters;
}

// Measures with the current face and size, so Write selects the font first.
double Advance(cairo_t* cairo, const std::string& text) {
    cairo_text_extents_t extents;
    cairo_text_extents(cairo, text.c_str(), &extents);
    return extents.x_advance;
}

} // namespace

Pen::Pen(int pixels, double metres, Ink ground)
    : mSurface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, pixels, pixels), cairo_surface_destroy),
      mCairo(cairo_create(mSurface.get()), cairo_destroy) {
    cairo_t* cairo = mCairo.get();
    cairo_translate(cairo, pixels / 2.0, pixels / 2.0);
    // The minus turns cairo's downward y north. As the shift comes first, point 0, 0 lands in the
    // middle of the image.
    cairo_scale(cairo, pixels / metres, -pixels / metres);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cairo, options);
    cairo_font_options_destroy(options);
    Dip(ground);
    cairo_paint(cairo);
}

void Pen::Dip(Ink ink, double opacity) {
    // Red is not masked, so the top byte of the ink must be zero.
    cairo_set_source_rgba(mCairo.get(), (ink >> 16) / 255.0, (ink >> 8 & 0xFF) / 255.0, (ink & 0xFF) / 255.0, opacity);
}

void Pen::FadeEdges(double width, Ink ink) {
    cairo_t* cairo = mCairo.get();
    double left = 0, bottom = 0, right = 0, top = 0;
    cairo_clip_extents(cairo, &left, &bottom, &right, &top);
    const double red = (ink >> 16) / 255.0, green = (ink >> 8 & 0xFF) / 255.0, blue = (ink & 0xFF) / 255.0;
    // From each edge inwards: the start of the ramp is on the edge, its end `width` inside.
    const double ramps[][4] = {{left, 0, left + width, 0},
                               {right, 0, right - width, 0},
                               {0, bottom, 0, bottom + width},
                               {0, top, 0, top - width}};
    for (const auto& ramp : ramps) {
        // A gradient keeps its end colours beyond its ends, so the picture further in than `width`
        // stays as it is.
        cairo_pattern_t* pattern = cairo_pattern_create_linear(ramp[0], ramp[1], ramp[2], ramp[3]);
        cairo_pattern_add_color_stop_rgba(pattern, 0, red, green, blue, 1);
        cairo_pattern_add_color_stop_rgba(pattern, 1, red, green, blue, 0);
        cairo_set_source(cairo, pattern);
        cairo_paint(cairo);
        cairo_pattern_destroy(pattern);
    }
}

void Pen::Trace(const Path& path) {
    for (Point point : path)
        cairo_line_to(mCairo.get(), point.x, point.y);
}

void Pen::Fill(const Polygon& polygon, Ink ink) {
    Trace(polygon);
    Dip(ink);
    cairo_fill(mCairo.get());
}

void Pen::Stroke(const Path& path, double width, Ink ink, double dash) {
    cairo_t* cairo = mCairo.get();
    Trace(path);
    Dip(ink);
    cairo_set_line_width(cairo, width);
    // Round caps would lengthen each dash by half the line's width at both ends and eat into the
    // gaps.
    cairo_set_line_cap(cairo, dash > 0 ? CAIRO_LINE_CAP_BUTT : CAIRO_LINE_CAP_ROUND);
    cairo_set_dash(cairo, &dash, dash > 0 ? 1 : 0, 0);
    cairo_stroke(cairo);
    // Write strokes its halo without setting a dash, so none may be left on.
    cairo_set_dash(cairo, nullptr, 0, 0);
}

void Pen::Dot(Point centre, double radius, Ink ink) {
    cairo_arc(mCairo.get(), centre.x, centre.y, radius, 0, 2 * std::numbers::pi);
    Dip(ink);
    cairo_fill(mCairo.get());
}

void Pen::Write(const std::string& text, Path path, const Lettering& lettering) {
    cairo_t* cairo = mCairo.get();
    cairo_select_font_face(cairo, "Inter", lettering.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           lettering.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cairo, lettering.size);
    // Text on a path that runs west would stand upside down.
    if (path.front().x > path.back().x)
        std::ranges::reverse(path);
    const auto letters = Letters(text);
    const double width = Advance(cairo, text) + lettering.spacing * static_cast<double>(letters.size());
    double distance = (Length(path) - width) / 2;
    // Keeps a margin of one letter size at both ends. A text 200 long on a path of 300 leaves 50.
    if (distance < lettering.size)
        return;

    Path covered;
    for (double step = 0; step <= width; step += lettering.size / 2)
        covered.push_back(Along(path, distance + step));
    // Checked before the text's own points are added, as these lie closer together than 28 and
    // would block it.
    for (Point point : covered)
        if (std::ranges::any_of(mWritten, [&](Point other) { return glm::distance(point, other) < 28; }))
            return;
    mWritten.insert(mWritten.end(), covered.begin(), covered.end());

    for (const std::string& letter : letters) {
        const double advance = Advance(cairo, letter);
        const Point start = Along(path, distance);
        // The direction is taken over one and a half letter sizes, which evens out the corners of
        // the path.
        const Point direction = Along(path, distance + lettering.size) - Along(path, distance - lettering.size / 2);
        cairo_save(cairo);
        cairo_translate(cairo, start.x, start.y);
        cairo_rotate(cairo, std::atan2(direction.y, direction.x));
        // Undoes the flip of the y axis, which would mirror the letters. Below, positive y is
        // therefore down, and the baseline sinks until the letters straddle the path.
        cairo_scale(cairo, 1, -1);
        cairo_move_to(cairo, 0, lettering.size * 0.35);
        cairo_text_path(cairo, letter.c_str());
        cairo_restore(cairo);
        distance += advance + lettering.spacing;
    }
    Dip(0xFFFFFF, 0.85);
    cairo_set_line_width(cairo, 4);
    // The halo of the whole text goes down before its letters, so it cannot cover a neighbouring
    // letter. The path is kept for the fill.
    cairo_stroke_preserve(cairo);
    Dip(lettering.ink);
    cairo_fill(cairo);
}

void Pen::Save(const std::filesystem::path& file) const {
    const cairo_status_t status = cairo_surface_write_to_png(mSurface.get(), file.c_str());
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("Cannot write " + file.string() + ": " + cairo_status_to_string(status));
}

} // namespace Town

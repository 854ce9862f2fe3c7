#pragma once

#include "Shapes.h"

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace Town {

/// 0xRRGGBB.
using Ink = std::uint32_t;

struct Lettering {
    double size;
    Ink ink;
    bool bold = false;
    bool italic = false;
    double spacing = 0;
};

/// Draws on a square picture of the ground, north up; all positions and sizes are in metres.
class Pen {
public:
    Pen(int pixels, double metres, Ink ground);

    void Fill(const Polygon& polygon, Ink ink);
    void Stroke(const Path& path, double width, Ink ink, double dash = 0);
    void Dot(Point centre, double radius, Ink ink);
    /// Writes along the path, centred on it, unless it is too short or other writing is in the way.
    void Write(const std::string& text, Path path, const Lettering& lettering);
    /// Blends the picture into `ink` over `width` from each of its edges, so that where it ends looks meant.
    void FadeEdges(double width, Ink ink);
    /// Keeps writing away from a point.
    void Reserve(Point point) { mWritten.push_back(point); }

    void Save(const std::filesystem::path& file) const;

private:
    void Trace(const Path& path);
    void Dip(Ink ink, double opacity = 1);

    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> mSurface;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> mCairo;
    Path mWritten;
};

} // namespace Town

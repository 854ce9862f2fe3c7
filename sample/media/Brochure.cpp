/*
 * Writes the sales brochure as a three-page PDF with cairo, and draws a small picture of its
 * cover. WriteBrochure lays out the pages from top to bottom, finding its pictures by name with
 * Named and placing them with Picture, which shrinks, crops and embeds them. Cairo remembers its
 * first error, so the outcome is checked once, after the file is finished.
 */
#include "Brochure.h"

#include "engine/image/Codecs.h"
#include "engine/image/Resize.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

using namespace Engine;

namespace Media {

namespace {

constexpr double kWidth = 842, kHeight = 595; // A4 landscape, in points.
constexpr double kMargin = 40;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

/// Cairo's rows run downwards.
Surface ToSurface(const Bitmap& picture) {
    // RGB24 takes 32 bits per pixel, with the top byte unused. Writing whole integers keeps the
    // channels right on any byte order.
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, picture.Width(), picture.Height()),
                    cairo_surface_destroy);
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    // Rows may be padded, so they are found by the stride in bytes and not by the width.
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < picture.Height(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + ptrdiff_t(y) * stride);
        for (int x = 0; x < picture.Width(); ++x) {
            // The bitmap's first row is the bottom one, so cairo's row 0 takes row Height() - 1.
            const Color32 c = picture.At(x, picture.Height() - 1 - y);
            row[x] = std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b;
        }
    }
    // Cairo has to be told that the pixels were changed behind its back.
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

/// Fills the rectangle with the middle of the picture.
void Picture(cairo_t* cr, const Bitmap& picture, double x, double y, double w, double h) {
    // Reduced first, so that the file stays small.
    const double density = 1.5;
    // The larger ratio makes the picture cover the rectangle in both directions, at 1.5 pixels per
    // point. For 361 by 300 points, a picture of 1600 by 900 gets the scale 0.5 and becomes 800 by
    // 450.
    const double scale = std::max(w * density / picture.Width(), h * density / picture.Height());
    const Bitmap reduced =
        ResizeBox(picture, std::max(1, int(picture.Width() * scale)), std::max(1, int(picture.Height() * scale)));
    const Surface surface = ToSurface(reduced);
    // PDF viewers take the JPEG as it is, which keeps the file small.
    const Bytes jpeg = EncodeJpeg(reduced, 85);
    // Cairo may need the bytes after `jpeg` is gone, so it gets its own copy and releases it with
    // std::free when it has finished with the surface.
    auto* kept = static_cast<unsigned char*>(std::malloc(jpeg.size()));
    std::memcpy(kept, jpeg.data(), jpeg.size());
    cairo_surface_set_mime_data(surface.get(), CAIRO_MIME_TYPE_JPEG, kept, jpeg.size(), std::free, kept);
    // The clip and the scaling apply to this picture only. Without the restore, they would affect
    // everything drawn later on the page.
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    // Worked out again from the reduced size, which was rounded down to whole pixels. For 800 by
    // 450 pixels in 361 by 300 points it is 0.667, so the picture is 533 points wide and loses
    // about 86 on either side.
    const double fit = std::max(w / reduced.Width(), h / reduced.Height());
    cairo_translate(cr, x + (w - reduced.Width() * fit) / 2, y + (h - reduced.Height() * fit) / 2);
    cairo_scale(cr, fit, fit);
    // The source is tied to the coordinates in force at this call, so it has to follow the
    // translation and the scaling.
    cairo_set_source_surface(cr, surface.get(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

// `y` is the baseline of the text, measured from the top of the page, and `grey` runs from 0 for
// black to 1 for white.
void Text(cairo_t* cr, const char* text, double x, double y, double size, bool bold, double grey) {
    cairo_select_font_face(cr, "Inter", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_set_source_rgb(cr, grey, grey, grey);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text);
}

void Caption(cairo_t* cr, const char* text, double x, double y) {
    Text(cr, text, x, y, 11, false, 0.35);
}

// The result refers into `pictures` and is valid as long as that vector is unchanged. If a name
// occurs twice, the first one is used.
const Bitmap& Named(const std::vector<BrochurePicture>& pictures, const std::string& name) {
    for (const BrochurePicture& picture : pictures)
        if (picture.name == name)
            return picture.picture;
    throw std::invalid_argument("The brochure has no picture " + name);
}

} // namespace

void WriteBrochure(const std::string& path, const std::vector<BrochurePicture>& pictures) {
    // A path that can't be written doesn't throw here: cairo returns a surface in an error state,
    // on which drawing has no effect.
    Surface pdf(cairo_pdf_surface_create(path.c_str(), kWidth, kHeight), cairo_surface_destroy);
    cairo_pdf_surface_set_metadata(pdf.get(), CAIRO_PDF_METADATA_TITLE, "Riverside");
    cairo_t* cr = cairo_create(pdf.get());

    // The cover: the facade, and the name on a dark band.
    Picture(cr, Named(pictures, "Facade"), 0, 0, kWidth, kHeight);
    cairo_set_source_rgba(cr, 0.07, 0.08, 0.1, 0.82);
    cairo_rectangle(cr, 0, kHeight - 150, kWidth, 150);
    cairo_fill(cr);
    Text(cr, "Riverside", kMargin, kHeight - 88, 44, true, 1);
    Text(cr, "33 homes by the river, from studios to a penthouse", kMargin, kHeight - 52, 16, false, 0.85);
    // Ends the page and starts an empty one.
    cairo_show_page(cr);

    // The residence and its garden.
    Text(cr, "The residence", kMargin, 70, 28, true, 0.1);
    Text(cr, "Six floors above a planted garden, a pool and a pavilion, a few steps from the quay.", kMargin, 100, 13,
         false, 0.3);
    // Two columns and three margins fill the width: (842 - 120) / 2 = 361. The right column starts
    // at 2 * 40 + 361 = 441.
    const double half = (kWidth - 3 * kMargin) / 2;
    Picture(cr, Named(pictures, "Aerial"), kMargin, 130, half, 300);
    // Two pictures of 140 with a gap of 20 are as tall as the one of 300 beside them.
    Picture(cr, Named(pictures, "Garden"), 2 * kMargin + half, 130, half, 140);
    Picture(cr, Named(pictures, "Pool"), 2 * kMargin + half, 290, half, 140);
    Caption(cr, "Seen from the river", kMargin, 450);
    Caption(cr, "The garden and the pool", 2 * kMargin + half, 450);
    cairo_show_page(cr);

    // The homes.
    Text(cr, "The homes", kMargin, 70, 28, true, 0.1);
    Text(cr, "A lobby with a concierge; living rooms that open onto balconies; a roof garden for everyone.", kMargin,
         100, 13, false, 0.3);
    Picture(cr, Named(pictures, "Hall"), kMargin, 130, half, 300);
    Picture(cr, Named(pictures, "Living_room"), 2 * kMargin + half, 130, half, 300);
    Caption(cr, "The entrance hall", kMargin, 450);
    Caption(cr, "The show flat's living room", 2 * kMargin + half, 450);
    Text(cr, "Sales office: 2 quai des Berges · open every day but Sunday", kMargin, kHeight - kMargin, 12, false,
         0.35);
    cairo_show_page(cr);

    cairo_destroy(cr);
    // Finishing writes out the rest of the file, so the status has to be read after it to include
    // errors from those last writes.
    cairo_surface_finish(pdf.get());
    if (cairo_surface_status(pdf.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("Cannot write the brochure " + path + ": " +
                                 cairo_status_to_string(cairo_surface_status(pdf.get())));
}

Bitmap BrochureThumbnail(const Bitmap& cover, int width, int height) {
    Bitmap thumbnail(width, height, {226, 230, 236, 255});
    // A landscape page, a little smaller than the thumbnail, with a shadow.
    const int pageWidth = width * 3 / 4, pageHeight = pageWidth * 595 / 842;
    const int x = (width - pageWidth) / 2, y = (height - pageHeight) / 2;
    // Rows count from the bottom, so y - 3 moves the shadow down. It is drawn first, and the cover
    // then hides all but its right and lower edges.
    thumbnail.SetBlock(x + 3, y - 3, Bitmap(pageWidth, pageHeight, {170, 176, 186, 255}));
    thumbnail.SetBlock(x, y, ResizeBox(cover, pageWidth, pageHeight));
    // About the same share of the page as the cover's band, 150 of 595 points, but opaque and
    // without text.
    const int band = pageHeight / 4;
    Bitmap dark(pageWidth, band, {18, 20, 26, 255});
    thumbnail.SetBlock(x, y, dark);
    return thumbnail;
}

} // namespace Media

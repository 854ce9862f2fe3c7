/*
 * Draws a plan of each storey with cairo, looking straight down on the model's own patches, and
 * saves it as a PNG. The site is drawn once on a sheet of its own, then copied under every storey
 * and faded. Each storey adds its surfaces from the lowest to the highest, and its walls and
 * openings go on top as plain lines. Drawing stays on the calling thread, while a task for each
 * sheet encodes and writes it.
 */
#include "FloorPlans.h"

#include "Building.h"
#include "Palette.h"
#include "engine/base/Files.h"
#include "kit/Sculptor.h"

#include <cairo.h>

#include <algorithm>
#include <future>
#include <memory>

using namespace Engine;

namespace Sample {
namespace {

constexpr float kPixelsPerMetre = 16;

/// A picture of the plan's extent, drawn on in metres.
class Sheet {
public:
    // Maps metres to pixels with north up: x becomes (x + 32) * 16 and z becomes (22 - z) * 16, so
    // the model's origin is at pixel (512, 352) of 1024 by 768. The miter limit keeps right angles
    // sharp but cuts off corners below 60 degrees, where the outlines of thin triangles would grow
    // spikes.
    Sheet() {
        cairo_scale(Pen(), kPixelsPerMetre, -kPixelsPerMetre);
        cairo_translate(Pen(), -kPlanExtent.west, -kPlanExtent.north);
        cairo_set_miter_limit(Pen(), 2);
    }

    void Trace(const Sheet& other) {
        cairo_save(Pen());
        // The other sheet is already in pixels, so it is copied without the scale and flip to
        // metres, which the restore brings back.
        cairo_identity_matrix(Pen());
        cairo_set_source_surface(Pen(), other.mSurface.get(), 0, 0);
        cairo_paint(Pen());
        cairo_restore(Pen());
    }

    void Veil(Rgb color, float opacity) {
        SetColor(color, opacity);
        cairo_paint(Pen());
    }

    /// The surfaces below `cut` that face up, the lowest first.
    void DrawFromAbove(Node& root, float cut) {
        std::vector<std::pair<float, const Patch*>> byHeight;
        for (const Node* node : root.Subtree()) {
            for (const Patch& patch : node->patches) {
                // A patch is sorted, kept or dropped as a whole by its highest vertex, so a wall
                // that reaches the cut disappears entirely. Positions are used as stored, without
                // any node transform, and each patch needs at least one vertex. The stable sort
                // leaves patches of equal height in tree order, so later ones cover earlier ones.
                const float top =
                    std::ranges::max(patch.vertices, {}, [](const Vertex& v) { return v.position.y; }).position.y;
                if (top < cut && patch.paint.material->opacity == 1)
                    byHeight.emplace_back(top, &patch);
            }
        }
        std::ranges::stable_sort(byHeight, {}, &std::pair<float, const Patch*>::first);
        for (const auto& [height, patch] : byHeight)
            Fill(*patch);
    }

    void Outline(const Area& area, Rgb color, float width) {
        cairo_rectangle(Pen(), area.west, area.south, area.Width(), area.Depth());
        Stroke(color, width);
    }

    void Line(Vector3 from, Vector3 to, Rgb color, float width) {
        cairo_move_to(Pen(), from.x, from.z);
        cairo_line_to(Pen(), to.x, to.z);
        Stroke(color, width);
    }

    void Save(const std::string& file) const {
        Bytes png;
        const auto append = [](void* bytes, const unsigned char* data, unsigned size) {
            static_cast<Bytes*>(bytes)->insert(static_cast<Bytes*>(bytes)->end(), data, data + size);
            return CAIRO_STATUS_SUCCESS;
        };
        // Success is status 0, so the branch is taken only on an error. The picture is encoded in
        // memory first, and the file isn't touched if that fails.
        if (const cairo_status_t status = cairo_surface_write_to_png_stream(mSurface.get(), append, &png))
            throw std::runtime_error(file + ": " + cairo_status_to_string(status));
        Files::Write(file, png);
    }

private:
    cairo_t* Pen() const { return mPen.get(); }

    void SetColor(Rgb color, float opacity = 1) {
        const Color srgb(ToPixel(color));
        cairo_set_source_rgba(Pen(), srgb.r, srgb.g, srgb.b, opacity);
    }

    void Stroke(Rgb color, float width) {
        SetColor(color);
        cairo_set_line_width(Pen(), width);
        cairo_stroke(Pen());
    }

    void Fill(const Patch& patch) {
        for (const auto [a, b, c] : patch.Triangles()) {
            const Vector3 first = patch.vertices[a].position, second = patch.vertices[b].position,
                          third = patch.vertices[c].position;
            // The Y of the cross product is twice the triangle's area as seen from above, negative
            // when it faces down. This drops undersides, upright faces and slivers.
            if (Cross(second - first, third - first).y < 1e-5f)
                continue;
            cairo_move_to(Pen(), first.x, first.z);
            cairo_line_to(Pen(), second.x, second.z);
            cairo_line_to(Pen(), third.x, third.z);
        }
        const bool showFlat = patch.paint.material == &Materials::kShowFlatFloor;
        SetColor(showFlat ? Paints::kParquet.tint : patch.paint.tint);
        cairo_fill_preserve(Pen());
        // A hairline closes the seams that anti-aliasing leaves between neighbours.
        cairo_set_line_width(Pen(), 0.8f / kPixelsPerMetre);
        cairo_stroke(Pen());
    }

    // Declared before the pen, which is created from it and has to be destroyed first.
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> mSurface{
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, int(kPlanExtent.Width() * kPixelsPerMetre),
                                   int(kPlanExtent.Depth() * kPixelsPerMetre)),
        cairo_surface_destroy};
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> mPen{cairo_create(mSurface.get()), cairo_destroy};
};

void DrawWalls(Sheet& sheet, const Storey& storey) {
    const Rgb ink = Paints::kWallCut.tint;
    for (const Room& room : storey.rooms)
        sheet.Outline(room.area, ink, 0.2f);
    sheet.Outline(storey.footprint, ink, 0.36f);
    // Openings come after the walls and are 4 cm wider than the line they cross, 0.24 against 0.2
    // m inside and 0.4 against 0.36 m in the facade, so they cover its ink.
    for (const Opening& opening : storey.openings) {
        const Vector3 half = Heading(opening.yaw + 90) * (opening.width / 2);
        const Rgb color = opening.kind == OpeningKind::Window ? Hex(0x9CC8DC) : Hex(0xDDCBAE);
        const bool inner = storey.footprint.Grown(-0.01f).Contains(opening.Centre());
        sheet.Line(opening.Centre() - half, opening.Centre() + half, color, inner ? 0.24f : 0.4f);
    }
}

} // namespace

void SaveFloorPlans(Node& building, const std::vector<Storey>& storeys, Node& site, const std::string& folder) {
    const Rgb paper = Hex(0xF4F3EF);
    Sheet ground;
    ground.Veil(paper, 1);
    ground.DrawFromAbove(site, kInfinity);

    std::vector<std::future<void>> jobs;
    for (const Storey& storey : storeys) {
        Sheet sheet;
        sheet.Trace(ground);
        // The site stays clear around the ground floor and fades behind the others, so that their
        // rooms stand out.
        sheet.Veil(paper, storey.level == 0 ? 0.15f : 0.65f);
        sheet.DrawFromAbove(FloorNode(building, storey), storey.Elevation() + 1.7f);
        DrawWalls(sheet, storey);
        // The sheet is moved into the task, which then owns its surface and pen, so the loop can
        // go on to the next one.
        jobs.push_back(
            std::async(std::launch::async, &Sheet::Save, std::move(sheet), folder + "/plan-" + storey.Code() + ".png"));
    }
    // Waits for the files and passes on the exception of a sheet that couldn't be saved.
    for (std::future<void>& job : jobs)
        job.get();
}

} // namespace Sample

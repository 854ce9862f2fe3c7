#pragma once

#include "engine/ui/graphics/UiMesh.h"
#include "engine/ui/text/FontLibrary.h"

#include <map>
#include <optional>

namespace Engine {

/// One coverage texture for all text and icons, each glyph drawn at the very size at which it is seen.
///
/// The corner at (0, 0) is solid, so that plain shapes share a draw call with text. When the atlas is full it starts
/// afresh under a new generation, and meshes of an older one must be rebuilt. The texture alone holds the whole
/// atlas: the atlas itself keeps only the glyphs that have not been sent to it yet.
class GlyphAtlas {
public:
    static constexpr int kSide = 2048;

    /// A block of the atlas's pixels, a row after another.
    struct Piece {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        std::vector<uint8_t> coverage;
    };
    /// What the texture lacks: all of it is cleared first if `cleared`, then the pieces are written.
    struct Changes {
        bool cleared = false;
        std::vector<Piece> pieces;
    };

    static GlyphAtlas& Get();
    GlyphAtlas();

    /// Adds a glyph's quad. `pen` is counted from `origin`, a point of the mesh that falls on a pixel's corner.
    void AddGlyph(UiMesh& mesh, const Typeface& typeface, uint32_t glyph, float size, Vector2 origin, Vector2 pen,
                  Color32 color);

    int Generation() const { return mGeneration; }
    /// What has changed since the last call, for the texture.
    Changes TakeChanges();

private:
    struct Key {
        uint32_t glyph;
        int quarterPixelsPerEm;
        int phase;
        Typeface typeface;

        auto operator<=>(const Key&) const = default;
    };
    struct Entry {
        Rect box; ///< In pixels from the pen.
        Rect uv;
    };
    struct Shelf {
        int y;
        int height;
        int used;
    };

    const Entry& Find(const Key& key);
    Entry Store(const GlyphImage& image);
    Shelf* ShelfFor(int width, int height);
    void StartAfresh();

    std::vector<Shelf> mShelves;
    std::map<Key, Entry> mEntries;
    Changes mChanges;
    int mGeneration = 0;
};

} // namespace Engine

#pragma once

#include "engine/base/Maths.h"
#include "engine/base/Ref.h"

#include <string>
#include <vector>

namespace Engine {

class Label;
class Object;

/// A box of text lines drawn over everything else on the screen, for screens that developers read on a device. It
/// takes no pointer, and it outlives scene loads until the overlay is destroyed.
class TextOverlay {
public:
    /// Pixels per point of its text, and the box's margin.
    static constexpr float kFontPoints = 14;
    static constexpr float kMarginPoints = 8;
    /// Above every canvas, dropdown lists included.
    static constexpr int kSortOrder = 32000;

    TextOverlay() = default;
    TextOverlay(const TextOverlay&) = delete;
    ~TextOverlay();

    /// Within `area`, in pixels from the screen's lower left; one line below the other, from the top.
    void Show(const Rect& area, const std::vector<std::string>& lines);
    void Hide();
    bool IsShown() const;
    /// The lines, one per line of text.
    std::string Text() const;

private:
    void Build();

    Ref<Object> mRoot;
    Ref<Object> mBox;
    Ref<Label> mLabel;
};

} // namespace Engine

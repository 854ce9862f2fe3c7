#pragma once

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextLayout.h"

namespace Engine {

/// The bits of a label's style.
namespace FontStyle {
inline constexpr int kBold = 1;
inline constexpr int kItalic = 2;
inline constexpr int kUnderline = 4;
inline constexpr int kLowerCase = 8;
inline constexpr int kUpperCase = 16;
inline constexpr int kStrikethrough = 64;
} // namespace FontStyle

/// Shows a UTF-8 text in its rectangle, and asks the layout for the room that the text needs.
class Label : public Graphic, public LayoutSource {
public:
    explicit Label(bool markup = false) : mMarkup(markup) {}

    const std::string& Text() const { return mText; }
    void SetText(std::string text) { Reshape(mText, std::move(text)); }
    /// Whether tags in the text are read; see `ParseMarkup`.
    bool HasMarkup() const { return mMarkup; }
    void SetMarkup(bool markup) { Reshape(mMarkup, markup); }
    /// Forces the direction of the paragraphs, which otherwise is that of their first letter.
    bool IsRightToLeft() const { return mRightToLeft; }
    void SetRightToLeft(bool rightToLeft) { Reshape(mRightToLeft, rightToLeft); }

    /// Without one, the application's typeface.
    const Shared<Font>& GetFont() const { return mFont; }
    void SetFont(Shared<Font> font) { Reshape(mFont, std::move(font)); }
    FontWeight Weight() const { return mWeight; }
    void SetWeight(FontWeight weight) { Reshape(mWeight, weight); }
    /// A sum of `FontStyle` bits.
    int Style() const { return mStyle; }
    void SetStyle(int style) { Reshape(mStyle, style); }

    float FontSize() const { return mFontSize; }
    void SetFontSize(float size) { Reflow(mFontSize, size); }
    /// With best fit, a text that is too large for the rectangle shrinks, down to the minimum size.
    bool IsBestFit() const { return mBestFit; }
    void SetBestFit(bool bestFit) { Reflow(mBestFit, bestFit); }
    float MinFontSize() const { return mMinFontSize; }
    void SetMinFontSize(float size) { Reflow(mMinFontSize, size); }
    Alignment Align() const { return mAlign; }
    void SetAlign(Alignment align) { Reflow(mAlign, align); }
    bool Wraps() const { return mWrap; }
    void SetWrap(bool wrap) { Reflow(mWrap, wrap); }
    TextOverflow Overflow() const { return mOverflow; }
    void SetOverflow(TextOverflow overflow) { Reflow(mOverflow, overflow); }
    /// As a multiple of the line's height.
    float LineSpacing() const { return mLineSpacing; }
    void SetLineSpacing(float spacing) { Reflow(mLineSpacing, spacing); }

    /// The lines as they are shown, in the object's own space: for carets, selections and hit tests. Byte offsets are
    /// those of the text without its markup.
    const TextLayout& GetLayout() const;
    /// Whether all of the text is inside the rectangle.
    bool Fits() const { return GetLayout().Fits(); }

    LayoutSizes Sizes(Axis axis) const override;

    static void Describe(Type<Label>& type);

protected:
    const ShapedText& Shaped() const;

private:
    void BuildMesh(UiMesh& mesh) override;

    template <class T>
    bool Reflow(T& setting, std::type_identity_t<T> value) {
        if (!Change(setting, std::move(value)))
            return false;
        mFlow = {};
        InvalidateLayout();
        return true;
    }
    template <class T>
    void Reshape(T& setting, std::type_identity_t<T> value) {
        if (Reflow(setting, std::move(value)))
            mShaped.reset();
    }
    TextStyle BaseStyle() const;
    TextFrame Frame() const;
    /// The size of the whole text when it may be this wide.
    Vector2 NeededSize(float width) const;

    std::string mText;
    bool mMarkup;
    bool mRightToLeft = false;
    Shared<Font> mFont;
    FontWeight mWeight = FontWeight::Regular;
    int mStyle = 0;
    float mFontSize = 16;
    bool mBestFit = false;
    float mMinFontSize = 10;
    Alignment mAlign = Alignment::Left;
    bool mWrap = true;
    TextOverflow mOverflow = TextOverflow::Visible;
    float mLineSpacing = 1;

    /// What follows from the settings, each with the rectangle or width for which it holds.
    struct Flow {
        std::optional<Rect> rect;
        TextLayout layout;
        std::optional<Vector2> unwrappedSize;
        Vector2 wrappedSize{-1, 0};
    };
    mutable std::optional<ShapedText> mShaped;
    mutable Flow mFlow;
};

/// A label whose text is markup, and may hold links.
class RichLabel : public Label {
public:
    RichLabel() : Label(true) {}

    /// The id of the link under a screen point.
    std::optional<std::string> LinkAt(Vector2 screenPoint) const;

    static void Describe(Type<RichLabel>& type);
};

} // namespace Engine

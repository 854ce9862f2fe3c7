/*
 * Shows text through two lazy caches. Shaped holds the parsed and shaped text, and GetLayout the
 * lines for the current rectangle. Setters that go through Reflow drop the lines and measured
 * sizes, and those that go through Reshape drop the shaped text as well. Drawing, Fits and link
 * lookup use GetLayout, whereas Sizes measures through NeededSize.
 */
#include "engine/ui/text/Label.h"

#include "engine/base/Log.h"

namespace Engine {

const ShapedText& Label::Shaped() const {
    if (!mShaped) {
        mShaped = ShapeText(mMarkup ? ParseMarkup(mText, BaseStyle()) : PlainText(mText, BaseStyle()),
                            mFont ? mFont->Face() : nullptr, mRightToLeft);
        // Reached just after shaping, so a faulty text is reported once per change and not at
        // every use.
        if (!mShaped->source.problem.empty())
            Log::Warning("{}: the label's text is faulty: {}", GetObject().Path(), mShaped->source.problem);
    }
    return *mShaped;
}

const TextLayout& Label::GetLayout() const {
    TextFrame frame = Frame();
    // Comparing the rectangle is enough, because the other parts of the frame are settings whose
    // setters clear mFlow. A new setting that affects the lines must do the same. After clearing,
    // the empty optional differs from any rectangle.
    if (mFlow.rect != frame.rect) {
        if (mBestFit)
            frame.fontSize = BestFitSize(Shaped(), frame, mMinFontSize);
        mFlow.layout = TextLayout(Shaped(), frame);
        mFlow.rect = frame.rect;
    }
    return mFlow.layout;
}

LayoutSizes Label::Sizes(Axis axis) const {
    // The height of a wrapping text depends on the rectangle's width, so the width must be settled
    // before the height is asked for.
    const Vector2 size = NeededSize(axis == Axis::Vertical && mWrap ? GetRect().Size().x : kInfinity);
    // Rounded up, since a 40.2 wide text would not fit into 40.
    const float needed = std::ceil(size[int(axis)]);
    // A minimum of -1 lets the layout squeeze the label. When it wraps and overflow is visible,
    // this holds for the width alone: a text 120.3 wide prefers 121 without insisting, but insists
    // on its height.
    const bool givesWay = mBestFit || mOverflow != TextOverflow::Visible || (mWrap && axis == Axis::Horizontal);
    return {.min = givesWay ? -1 : needed, .preferred = needed};
}

Vector2 Label::NeededSize(float width) const {
    const auto measure = [&](bool wrap) {
        return TextLayout(Shaped(), {.rect = {0, 0, wrap ? width : 0, 0},
                                     .fontSize = mFontSize,
                                     .lineSpacing = mLineSpacing,
                                     .wrap = wrap})
            .Size();
    };
    if (!mFlow.unwrappedSize)
        mFlow.unwrappedSize = measure(false);
    // A text that fits unwrapped needs no second layout; an infinite width ends here too.
    if (width >= mFlow.unwrappedSize->x)
        return *mFlow.unwrappedSize;
    if (width != mFlow.wrappedSize.x)
        mFlow.wrappedSize = {width, measure(true).y};
    return mFlow.wrappedSize;
}

void Label::BuildMesh(UiMesh& mesh) {
    GetLayout().AddTo(mesh, Shaped(), GetColor());
}

TextStyle Label::BaseStyle() const {
    const auto has = [&](int bit) { return (mStyle & bit) != 0; };
    // The bold bit overrides the weight setting, and upper case wins when both case bits are set.
    return {.weight = has(FontStyle::kBold) ? FontWeight::Bold : mWeight,
            .italic = has(FontStyle::kItalic),
            .underline = has(FontStyle::kUnderline),
            .strikethrough = has(FontStyle::kStrikethrough),
            .letterCase = has(FontStyle::kUpperCase)   ? LetterCase::Upper
                          : has(FontStyle::kLowerCase) ? LetterCase::Lower
                                                       : LetterCase::AsWritten};
}

TextFrame Label::Frame() const {
    return {GetRect().LocalRect(), mFontSize, SharesOf(mAlign), mLineSpacing, mWrap, mOverflow};
}

void Label::Describe(Type<Label>& type) {
    type.Inherits<Graphic>()
        .Setting("text", &Label::Text, &Label::SetText)
        .Setting("markup", &Label::HasMarkup, &Label::SetMarkup)
        .Setting("rightToLeft", &Label::IsRightToLeft, &Label::SetRightToLeft)
        .Setting("font", &Label::GetFont, &Label::SetFont)
        .Setting("weight", &Label::Weight, &Label::SetWeight)
        .Setting("style", &Label::Style, &Label::SetStyle)
        .Setting("fontSize", &Label::FontSize, &Label::SetFontSize)
        .Setting("bestFit", &Label::IsBestFit, &Label::SetBestFit)
        .Setting("minFontSize", &Label::MinFontSize, &Label::SetMinFontSize)
        .Setting("align", &Label::Align, &Label::SetAlign)
        .Setting("wrap", &Label::Wraps, &Label::SetWrap)
        .Setting("overflow", &Label::Overflow, &Label::SetOverflow)
        .Setting("lineSpacing", &Label::LineSpacing, &Label::SetLineSpacing)
        .Property("fits", &Label::Fits);
}

std::optional<std::string> RichLabel::LinkAt(Vector2 screenPoint) const {
    const std::optional<Vector2> point = GetRect().ScreenToLocal(screenPoint);
    const TextCluster* cluster = point ? GetLayout().ClusterAt(*point) : nullptr;
    // A point that cannot be converted, a spot without text and text without a link all end up as
    // -1, and so as no link.
    const int link = cluster ? Shaped().StyleOf(*cluster).link : -1;
    return link < 0 ? std::nullopt : std::optional(Shaped().source.links[size_t(link)]);
}

void RichLabel::Describe(Type<RichLabel>& type) {
    type.Inherits<Label>();
}

} // namespace Engine

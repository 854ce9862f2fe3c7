// The markup of a label's text, which product content and server data write: bold, colours, sizes, links...

#include "engine/ui/text/TextLayout.h"
#include "fuzz/Fuzzing.h"

using namespace Engine;

// Parses the input as markup and checks the order and link indices of the spans, then shapes the
// text once and lays it out wrapped and unwrapped. The layout queries' results are discarded.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzzing::Environment::Get();
    const StyledText styled = ParseMarkup(Fuzzing::AsText(data, size));
    if (styled.spans.empty() || styled.spans.front().begin != 0)
        Fuzzing::Fail("The styled text does not start with a span");
    for (std::size_t span = 0; span < styled.spans.size(); ++span) {
        const StyledText::Span& at = styled.spans[span];
        // Begins rise strictly, so no two spans share one; a begin equal to the text's size
        // passes, which lets an empty text have its span at 0.
        if (at.begin > styled.text.size() || (span > 0 && at.begin <= styled.spans[span - 1].begin))
            Fuzzing::Fail("The spans of a styled text are out of order");
        // The cast keeps the comparison signed: a negative link passes instead of converting to a
        // huge unsigned index.
        if (at.style.link >= int(styled.links.size()))
            Fuzzing::Fail("A span refers to a link that the text lacks");
    }

    const ShapedText shaped = ShapeText(styled);
    for (const bool wrap : {true, false}) {
        const TextLayout layout(shaped, {.rect = {0, 0, 120, 40},
                                         .fontSize = 14,
                                         .wrap = wrap,
                                         .overflow = wrap ? TextOverflow::Ellipsis : TextOverflow::Truncate});
        // The stride grows with the offset (0 to 8 singly, then 10, 12, 14, 16, 19), so long texts
        // need few calls.
        for (std::size_t offset = 0; offset <= shaped.source.text.size(); offset += 1 + offset / 8)
            static_cast<void>(layout.CaretAt(offset));
        static_cast<void>(layout.OffsetAt({60, 20}));
        static_cast<void>(layout.RangeRects(0, shaped.source.text.size()));
        static_cast<void>(layout.ClusterAt({10, 30}));
    }
    return 0;
}

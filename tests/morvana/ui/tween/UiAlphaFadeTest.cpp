/*
 * Runs alpha fades on one CanvasGroup and records in a string which end actions were called, one
 * letter each. The string shows calls that are missing, repeated or out of order.
 */
#include "morvana/ui/tween/UiAlphaFade.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Morvana;

namespace {

class Fades : public Testing::EngineTest {
protected:
    TweenBase::Action Note(char mark) {
        return [this, mark] { finished += mark; };
    }

    CanvasGroup& group = Spawn<CanvasGroup>();
    std::string finished;
};

TEST_F(Fades, ResumeFromThePresentAlphaAndEndExactly) {
    group.alpha = 0.5f;
    // Half of the range from 0 to 1 is already covered, so about half a second remains instead of
    // the full one.
    UiAlphaFade::FadeAlpha(group.GetObject(), 0, 1, 1, Note('a'));
    Step(16);
    EXPECT_NEAR(group.alpha, 0.75f, 1e-4);
    Step(17);
    EXPECT_EQ(group.alpha, 1);
    EXPECT_EQ(finished, "a");
    EXPECT_FALSE(group.Get<UiAlphaFade>()->IsEnabled());
}

TEST_F(Fades, TakeOverFromEachOtherAndMayChain) {
    UiAlphaFade::FadeCanvas(group, 0, 1, Note('x'));
    // The first fade is replaced, so its 'x' is never noted.
    UiAlphaFade::FadeCanvas(group, 0, 0, [this] { UiAlphaFade::FadeCanvas(group, 1, 0, Note('b')); });
    EXPECT_EQ(group.alpha, 1);
    Step();
    EXPECT_EQ(group.alpha, 0);
    StepSeconds(2);
    EXPECT_EQ(finished, "b");
}

TEST_F(Fades, LoopBackAndForthAndCallTheirActionOnce) {
    UiAlphaFade::FadeAlpha(group.GetObject(), 1, 0, 0.5f, Note('c'));
    group.Get<UiAlphaFade>()->loop = true;
    StepSeconds(1.1f);
    EXPECT_GT(group.alpha, 0.8f);
    EXPECT_EQ(finished, "c");
}

} // namespace

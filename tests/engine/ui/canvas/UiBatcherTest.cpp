/*
 * Batches copies of one 10 by 10 square, some clipped and some not, and counts the batches and
 * vertices that come out.
 */
#include "engine/ui/canvas/UiBatcher.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class UiBatcherTest : public testing::Test {
protected:
    UiBatcherTest() { square.AddRect({0, 0, 10, 10}, {255, 255, 255, 255}); }

    UiDrawItem At(float x, std::optional<UiClip> clip = {}) const {
        return {.mesh = &square, .toCanvas = Matrix4::Compose({x, 0, 0}), .clip = clip};
    }

    UiMesh square;
    const UiClip window = NarrowClip({}, {0, 0, 100, 100}, 0, {});
};

TEST_F(UiBatcherTest, JoinsAnEarlierBatchOnlyWhenNothingLiesBetween) {
    // The square at 20 clears the clipped one at 5 to 15, so it may join the first batch.
    EXPECT_EQ(BatchItems(std::vector{At(0), At(5, window), At(20), At(25, window)}).batches.size(), 2u);
    // Here the third square covers 10 to 20 and overlaps the clipped one, so drawing it earlier
    // would put it underneath.
    EXPECT_EQ(BatchItems(std::vector{At(0), At(5, window), At(10)}).batches.size(), 3u);
}

TEST_F(UiBatcherTest, LeavesOutWhatItsClipHides) {
    const UiClip nothing = NarrowClip(window, {200, 0, 50, 50}, 0, {});
    // Only the square at 95 reaches into the window, which ends at 100; touching that edge is not
    // enough.
    EXPECT_EQ(BatchItems(std::vector{At(95, window), At(100, window), At(200, nothing)}).vertices.size(), 4u);
}

} // namespace

/*
 * Feeds simulated keys and screen sizes to the device behaviours and checks what they report. The
 * tests spawn a behaviour, alter the shared Input or Device state, and let frames run before they
 * look at the recorded events or the quit request.
 */
#include "morvana/ui/device/CheckOrientationBehaviour.h"
#include "morvana/ui/device/ExitBehaviour.h"
#include "morvana/ui/device/KeyboadPressBehaviour.h"
#include "support/WidgetTest.h"

using namespace Engine;
using namespace Morvana;
using testing::ElementsAre;

namespace {

using DeviceBehavioursTest = Testing::WidgetTest;

TEST_F(DeviceBehavioursTest, ACombinationCountsForOneFrameOrForAsLongAsItIsHeldAndAnEmptyOneNever) {
    auto& items = Spawn<KeyboadPressBehaviour>().keyItems;
    items.resize(3);
    items[0].keys = items[1].keys = {Key::LeftControl, KeyOf('k')};
    items[1].checkFramePress = items[2].checkFramePress = false;
    const auto once = Record(items[0].onKeysPressed);
    const auto held = Record(items[1].onKeysPressed);
    const auto empty = Record(items[2].onKeysPressed);
    // The keys go down one after the other with three frames between, so the combination is first
    // incomplete and then held for three frames. The first item has to fall back to false in that
    // time, while the second stays true.
    for (Key key : items[0].keys) {
        Input::Get().SetKey(key, true);
        Step(3);
    }
    EXPECT_THAT(*once, ElementsAre(true, false));
    EXPECT_THAT(*held, ElementsAre(true));
    EXPECT_THAT(*empty, testing::IsEmpty()); // No keys, never pressed.
}

TEST_F(DeviceBehavioursTest, EachTurnOfTheScreenIsAnnouncedOnce) {
    CheckOrientationBehaviour& check = Spawn<CheckOrientationBehaviour>();
    std::string heard;
    check.onVerticalState.Add(&listener, [&] { heard += 'V'; });
    check.onHorizontalState.Add(&listener, [&] { heard += 'H'; });
    check.ForceApply();
    Device::Current().screenWidth = 300;
    Step(3);
    EXPECT_EQ(heard, "HV");
}

TEST_F(DeviceBehavioursTest, EscapeQuitsButAnEmptyListNeverDoes) {
    Spawn<ExitBehaviour>().keyList.clear();
    Press(Key::Escape);
    EXPECT_FALSE(Runtime::IsQuitRequested());
    // The first behaviour is still there with its empty list, so the quit must come from this one
    // and its default keys.
    Spawn<ExitBehaviour>();
    Press(Key::Escape);
    EXPECT_TRUE(Runtime::IsQuitRequested());
}

} // namespace

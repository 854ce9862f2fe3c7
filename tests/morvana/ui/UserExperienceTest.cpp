/*
 * Follows a user's experience level from the question on screen to the stored preference "userExp"
 * and back at the next start. The fixture writes the three variable files first, because the
 * components of the loaded screen name them. The tests then read the outcome from those files, the
 * preference and the active state of two objects. The last test loads other components that work
 * on the same preference and level text.
 */
#include "morvana/ui/panels/UserExperience.h"
#include "engine/device/Preferences.h"
#include "support/WidgetTest.h"

using namespace Engine;
using namespace Morvana;

namespace {

class UserExperienceTest : public Testing::WidgetTest {
protected:
    UserExperienceTest() {
        WriteContent("expert.json", R"({"type": "BooleanVariable"})");
        WriteContent("beginner.json", R"({"type": "BooleanVariable"})");
        WriteContent("level.json", R"({"type": "StringVariable"})");
    }

    /// The question screen with its remember switch, what waits for the level, and the component.
    UserExperience& LoadLevel() {
        // "Ask" and "Dispatch" start inactive, so whichever is active after loading was switched
        // on by the component. "Remember" starts on, and the first test reads it as off, which has
        // to come from the component too.
        LoadUi(R"([{"name": "Ask", "active": false, "children": [
                        {"name": "Remember", "components": [{"type": "Toggle", "isOn": true}]}]},
                    {"name": "Dispatch", "active": false},
                    {"name": "Level", "components": [{"type": "UserExperience", "userExpPlayerPref": "userExp",
                        "userIsExpertVariable": "expert.json", "userIsBeginnerVariable": "beginner.json",
                        "currentUserLevel": "level.json", "dispatchUserExperienceGo": "/UI/Dispatch",
                        "askUserGo": "/UI/Ask", "askUserToggle": "/UI/Ask/Remember"}]}])");
        return ComponentAt<UserExperience>("/UI/Level");
    }

    bool Flag(std::string_view file) { return TestContent().Load<BooleanVariable>(file)->Value(); }
    std::string Level() { return TestContent().Load<StringVariable>("level.json")->Text(); }
    static Toggle& Remember() { return ComponentAt<Toggle>("/UI/Ask/Remember"); }
};

TEST_F(UserExperienceTest, WithNothingStoredTheQuestionIsAskedAndAChoiceNotRememberedIsNotStored) {
    UserExperience& level = LoadLevel();
    EXPECT_TRUE(ObjectAt("/UI/Ask").IsActive());
    EXPECT_FALSE(Remember().IsOn());
    EXPECT_FALSE(ObjectAt("/UI/Dispatch").IsActive());
    EXPECT_EQ(Level(), "ASK_EVERYTIME");
    level.UserIsExpert();
    EXPECT_TRUE(Flag("expert.json"));
    EXPECT_FALSE(Flag("beginner.json"));
    EXPECT_FALSE(ObjectAt("/UI/Ask").IsActive());
    EXPECT_TRUE(ObjectAt("/UI/Dispatch").IsActive());
    EXPECT_FALSE(Preferences::Has("userExp"));
}

TEST_F(UserExperienceTest, ARememberedChoiceIsStoredAndAnsweredAtTheNextStartWithoutAQuestion) {
    LoadLevel();
    Remember().SetOn(true);
    // Turning the switch on stores the present level at once, before a choice is made; the choice
    // then overwrites it.
    EXPECT_EQ(Preferences::GetText("userExp"), "ASK_EVERYTIME");
    ComponentAt<UserExperience>("/UI/Level").UserIsBeginner();
    EXPECT_EQ(Preferences::GetText("userExp"), "BEGINNER");

    Restart();
    // The level file is written anew without a value, so the "BEGINNER" read below has to come
    // from the preference that outlived the restart.
    WriteContent("level.json", R"({"type": "StringVariable"})");
    LoadLevel();
    EXPECT_FALSE(ObjectAt("/UI/Ask").IsActive());
    EXPECT_TRUE(ObjectAt("/UI/Dispatch").IsActive());
    EXPECT_TRUE(Flag("beginner.json"));
    EXPECT_EQ(Level(), "BEGINNER");
}

TEST_F(UserExperienceTest, AStoredAskEverytimeAsksAgain) {
    Preferences::SetText("userExp", "ASK_EVERYTIME");
    LoadLevel();
    EXPECT_TRUE(ObjectAt("/UI/Ask").IsActive());
    // With the key deleted while the screen is open, the value read next must have been written by
    // the switch.
    Preferences::Delete("userExp");
    Remember().SetOn(true);
    EXPECT_EQ(Preferences::GetText("userExp"), "ASK_EVERYTIME");
    // This reset removes the key, unlike the one of the loader below, which ends with
    // "ASK_EVERYTIME" stored.
    ComponentAt<UserExperience>("/UI/Level").ResetPP();
    EXPECT_FALSE(Preferences::Has("userExp"));
}

TEST_F(UserExperienceTest, TheSettingsTogglesAndTheLoaderShareTheStoredLevel) {
    Preferences::SetText("userExp", "EXPERT");
    LoadUi(R"([{"name": "Expert", "components": [{"type": "Toggle"}, {"type": "UserLevelToggleBinding",
                   "key": "EXPERT", "currentUserLevel": "level.json"}]},
               {"name": "Beginner", "components": [{"type": "Toggle"}, {"type": "UserLevelToggleBinding",
                   "key": "BEGINNER", "currentUserLevel": "level.json"}]},
               {"name": "Loader", "components": [{"type": "UserExperiencePlayerPref",
                   "currentUserLevel": "level.json"}]}])");
    EXPECT_TRUE(ComponentAt<Toggle>("/UI/Expert").IsOn());
    EXPECT_FALSE(ComponentAt<Toggle>("/UI/Beginner").IsOn());
    EXPECT_EQ(Level(), "EXPERT");
    ComponentAt<Toggle>("/UI/Beginner").SetOn(true);
    EXPECT_EQ(Level(), "BEGINNER");
    EXPECT_EQ(Preferences::GetText("userExp"), "BEGINNER");
    // Turning a toggle off must leave the stored level alone.
    ComponentAt<Toggle>("/UI/Beginner").SetOn(false);
    EXPECT_EQ(Preferences::GetText("userExp"), "BEGINNER");

    ComponentAt<UserExperiencePlayerPref>("/UI/Loader").ResetUserExperience();
    // Switching the loader off and on makes it start again, so the checks below cover the reset
    // and the reading after it together.
    ObjectAt("/UI/Loader").SetActive(false);
    ObjectAt("/UI/Loader").SetActive(true);
    EXPECT_EQ(Level(), "ASK_EVERYTIME");
    EXPECT_EQ(Preferences::GetText("userExp"), "ASK_EVERYTIME");
}

} // namespace

/*
 * Checks that wrong component settings are found by reading content files alone. A table pairs a
 * JSON file with the one problem line expected of it, or with an empty string where the settings
 * are fine. Each row is written to a folder of its own and handed to CheckContent, whose report is
 * compared with the row.
 */
#include "engine/scene/files/ContentCheck.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using SetUpCheck = Testing::EngineTest;

// SETTINGS stands directly after the type's value, so what replaces it must be empty or start with
// a comma to leave valid JSON.
constexpr auto kDialogs = R"({"name": "Dialogs", "components": [{"type": "InfoDialogSingleton" SETTINGS}],
    "children": [{"name": "Canvas", "children": [
        {"name": "Back", "components": [{"type": "CanvasGroup"}]},
        {"name": "Dialog", "components": [{"type": "CanvasGroup"}], "children": [{"name": "Buttons"}]}]}]})";

// The 8 is the length of the word SETTINGS.
std::string Replaced(std::string text, std::string_view settings) {
    text.replace(text.find("SETTINGS"), 8, settings);
    return text;
}

std::string MapWithPoints(float east) {
    return fmt::format(R"({{"objects": [{{"name": "Map", "components": [{{"type": "UiGpsMapV2",
        "origin1": {{"originCoord": {{"latitude": 48.8, "longitude": 2.3}}}},
        "origin2": {{"originCoord": {{"latitude": 48.8, "longitude": {}}}}}}}]}}]}})",
                       east);
}

TEST_F(SetUpCheck, NamesEachMisconfiguredComponentWithItsFileAndPlaceWithoutStartingIt) {
    const std::string wired = R"(, "canvasSceneobject": "Canvas", "backgroundCanvas": "Canvas/Back",
        "dialogCanvas": "Canvas/Dialog", "buttonLayout": "Canvas/Dialog/Buttons")";
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"templates/dialogs.json", Replaced(kDialogs, ""),
         "templates/dialogs.json: /Dialogs@InfoDialogSingleton: Without canvasSceneobject, backgroundCanvas, "
         "dialogCanvas, buttonLayout dialogs are only logged"},
        {"templates/dialogs.json", Replaced(kDialogs, R"(, "canvasSceneobject": "Canvas")"),
         "templates/dialogs.json: /Dialogs@InfoDialogSingleton: Without backgroundCanvas, dialogCanvas, buttonLayout "
         "dialogs are only logged"},
        {"templates/dialogs.json", Replaced(kDialogs, wired), ""},
        {"templates/fly.json",
         R"({"name": "Fly", "components": [{"type": "TransformGesture", "rotates": false}, {"type": "CameraFlyTouch"}]})",
         "templates/fly.json: /Fly@CameraFlyTouch: Touch gesture is not set to transform, scale or rotate"},
        {"templates/fly.json", R"({"name": "Fly", "components": [{"type": "CameraFlyTouch"}]})", ""},
        {"templates/zoom.json",
         R"({"name": "Zoom", "components": [{"type": "TransformGesture", "scales": false}, {"type": "CameraZoomBehaviour"}]})",
         "templates/zoom.json: /Zoom@CameraZoomBehaviour: Touch gesture is not set to scale"},
        {"scenes/Map.json", MapWithPoints(2.3f),
         "scenes/Map.json: /Map@UiGpsMapV2: The two set-up points of a map need different coordinates"},
        {"scenes/Map.json", MapWithPoints(2.4f), ""},
    };
    // A new folder per row (product1, product2 and so on) keeps files of earlier rows, some of
    // which share a path, out of the next report.
    int run = 0;
    for (const auto& [path, json, problem] : cases) {
        const std::string folder = fmt::format("product{}", ++run);
        home.Write(folder + "/" + path, json);
        const ContentReport report = CheckContent(home / folder);
        if (problem.empty())
            EXPECT_THAT(report.problems, IsEmpty()) << json;
        else
            EXPECT_THAT(report.problems, ElementsAre(problem)) << json;
    }
    // The components were only read from their files. Had one been started and logged an error
    // about its settings, it would show here.
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

} // namespace

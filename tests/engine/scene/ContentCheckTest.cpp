/*
 * Writes a small content folder with two faults in it and expects one check of the whole folder to
 * report both, while a folder that does not exist is an error of its own.
 */
#include "engine/scene/files/ContentCheck.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::HasSubstr;

namespace {

using ContentCheck = Testing::EngineTest;

TEST_F(ContentCheck, NamesEachFaultyFileAndLeavesDocumentsAlone) {
    home.Write("product/scenes/Good.json", R"({"objects": [{"template": "templates/good.json"}]})");
    home.Write("product/templates/good.json", R"({"children": [{"name": "Child"}]})");
    home.Write("product/data/town.json", R"({"type": "FeatureCollection"})");
    home.Write("product/scenes/Bad.json", R"({"objects": [{"template": "templates/god.json"}]})");
    home.Write("product/state.json", R"({"assets": {"Flag": {"type": "BooleanVariable", "defaultValeu": true}}})");

    const ContentReport report = CheckContent(home / "product");
    // Five files are written and four counted: data/town.json is the document left alone.
    EXPECT_EQ(report.fileCount, 4);
    EXPECT_THAT(report.problems, testing::ElementsAre(HasSubstr(R"(did you mean "templates/good.json"?)"),
                                                      HasSubstr(R"(state.json: Flag: unknown member "defaultValeu")")));
    EXPECT_THROW(CheckContent(home / "nowhere"), ContentError);
}

} // namespace

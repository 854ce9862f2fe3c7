/*
 * Lays out an application folder under the test's home and starts the engine on it. Files go in
 * first, because Launch writes the index of the data folder before it restarts the run.
 */
#include "support/DataFolderTest.h"

#include "engine/base/Background.h"
#include "engine/image/Codecs.h"
#include "morvana/plugins/MorvanaStreamingAssetsMap.h"

using namespace Engine;

namespace Testing {

// The joined path is what gets confined, so "../application.json" may leave StreamingAssets and
// ends up in the application folder.
std::string DataFolderTest::AddFile(std::string_view path, std::string_view content) {
    return home.Write(Paths::Confined(Paths::Join("application/StreamingAssets", path)).value(), content);
}

std::string DataFolderTest::AddPicture(std::string_view path, const Bitmap& picture) {
    return AddFile(path, AsText(EncodePng(picture)));
}

void DataFolderTest::Launch(Platform platform) {
    const std::string application = home / "application";
    Files::MakeFolders(application + "/StreamingAssets");
    AddFile("../application.json", "{}");
    AddFile("../terms/test.json", R"({"type": "TermSource", "terms": {"FLOOR": {"en": "Floor", "fr": "Étage"}}})");
    Morvana::MorvanaStreamingAssetsMap::WriteIndex(application);
    // Restart sets its default folders before it calls this, so these replace them.
    Restart([&](Device& device) {
        device.UseFolders(application, home.Path());
        device.platform = platform;
    });
}

void DataFolderTest::Settle() {
    // Counts idle checks in a row and starts again at 0 whenever work turns up, since finished
    // work may lead to more.
    int quietFrames = 0;
    EXPECT_TRUE(StepUntil([&] { return (quietFrames = Background::IsBusy() ? 0 : quietFrames + 1) > 10; }));
}

} // namespace Testing

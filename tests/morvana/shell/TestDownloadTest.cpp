/*
 * Runs the TestDownload component in a small UI scene, against a test server that hands out PNG
 * pictures made on the spot. The fixture wires a cache, a slider, a picture and the tester
 * together by their paths, and records the slider's changes. Download starts a transfer and steps
 * the engine until the picture shows another texture; the tests then look at the aspect ratio, the
 * slider's values and the progress lines in the log.
 */
#include "morvana/shell/dev/TestDownload.h"
#include "engine/image/Codecs.h"
#include "support/TestServer.h"
#include "support/WidgetTest.h"

using namespace Engine;
using namespace Morvana;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::TestServer;

namespace {

class TestDownloadTest : public Testing::WidgetTest {
protected:
    TestDownloadTest() {
        server.Serve("/wide.png", Picture(40, 20));
        LoadUi(R"([
            { "name": "Cache", "components": [{ "type": "DownloadCacheFactory" }] },
            { "name": "Bar", "components": [{ "type": "UiRect", "size": [200, 20] }, { "type": "Slider" }] },
            { "name": "Picture", "components": [
                { "type": "UiRect", "size": [100, 100] }, { "type": "RawImage" }, { "type": "AspectFitter" }] },
            { "name": "Tester", "components": [{ "type": "TestDownload", "mDlFactory": "/UI/Cache",
                "progress": "/UI/Bar", "rawImage": "/UI/Picture", "ratio": "/UI/Picture" }] }])");
        // Recording starts once the scene is loaded, so the list holds only what downloads do to
        // the bar.
        values = Record(ComponentAt<Slider>("/UI/Bar").onValueChanged);
    }

    static std::string Picture(int width, int height) {
        const Bytes png = EncodePng(Bitmap(width, height, {10, 20, 30, 255}));
        return {png.begin(), png.end()};
    }

    TestDownload& Tester() { return ComponentAt<TestDownload>("/UI/Tester"); }
    RawImage& Image() { return ComponentAt<RawImage>("/UI/Picture"); }

    /// Downloads a path of the server and runs until the picture changes or an error is logged.
    void Download(const std::string& path) {
        // The old address is kept for comparison only and is not followed, so the texture may be
        // released meanwhile.
        const Texture* before = Image().GetTexture().Get();
        Tester().url = server.Url(path);
        Tester().StartDownload();
        ASSERT_TRUE(StepUntil([&] { return Image().GetTexture().Get() != before || !errors.empty(); }));
    }

    std::vector<std::string> Progress() {
        std::vector<std::string> lines;
        // Taking the infos empties the log, and lines of another kind are dropped here. A second
        // call sees only what was logged since.
        for (const std::string& line : TakeInfos())
            if (line.starts_with("Downloading  : "))
                lines.push_back(line);
        return lines;
    }

    TestServer server;
    std::shared_ptr<std::vector<float>> values;
    std::vector<std::string> errors;
};

TEST_F(TestDownloadTest, ShowsThePictureAtItsAspectAndRewindsTheBar) {
    Download("/wide.png");
    ASSERT_TRUE(Image().GetTexture());
    EXPECT_EQ(Image().GetTexture()->Width(), 40);
    EXPECT_FLOAT_EQ(ComponentAt<AspectFitter>("/UI/Picture").Ratio(), 2);
    // The small picture arrives in one go: the bar jumps to 1, then goes back to 0 at the end.
    EXPECT_THAT(*values, ElementsAre(1, 0));
    // Encoding the same picture again gives the same number of bytes as the one served.
    const std::string size = std::to_string(Picture(40, 20).size());
    EXPECT_THAT(Progress(), Contains("Downloading  : " + size + " / " + size));

    // The second time the cache finds its copy still good, and the picture is set again.
    const Shared<Texture> first = Image().GetTexture();
    // With no texture set, a picture from the cache ends the wait in Download even if it is the
    // same texture as before.
    Image().SetTexture({});
    Download("/wide.png");
    EXPECT_TRUE(Image().GetTexture());
    EXPECT_EQ(server.Count("GET", "/wide.png"), 1);
}

TEST_F(TestDownloadTest, AReplyOfUnknownSizeLeavesTheBarAtZero) {
    // A chunked reply carries no total length, so there is no fraction to show and the slider is
    // not moved even once.
    server.Answer("/stream.png", {.body = Picture(10, 30), .fault = TestServer::Fault::Chunked});
    Download("/stream.png");
    EXPECT_TRUE(Image().GetTexture());
    EXPECT_THAT(*values, IsEmpty());
    EXPECT_FLOAT_EQ(ComponentAt<AspectFitter>("/UI/Picture").Ratio(), 1.0f / 3);
}

TEST_F(TestDownloadTest, AFailedOrEmptyReplyLeavesThePictureAsItWas) {
    const Shared<Texture> shown = MakeAsset<Texture>(Bitmap(2, 2, {0, 0, 0, 255}));
    Image().SetTexture(shown);
    server.Fail("/missing.png", 404);
    // Download is not used because it waits for a new texture. This loop gathers the logged errors
    // after each step instead.
    Tester().url = server.Url("/missing.png");
    Tester().StartDownload();
    ASSERT_TRUE(StepUntil([&] {
        std::ranges::copy(TakeErrors(), std::back_inserter(errors));
        return !errors.empty();
    }));
    EXPECT_THAT(errors, ElementsAre(HasSubstr("Error on download : ")));
    EXPECT_EQ(Image().GetTexture(), shown);
    EXPECT_FLOAT_EQ(ComponentAt<AspectFitter>("/UI/Picture").Ratio(), 1);
}

TEST_F(TestDownloadTest, WithoutABarNothingIsLoggedOnTheWay) {
    // The progress lines go with the bar: without one the picture still arrives, but no line is
    // logged.
    Tester().progress = {};
    Download("/wide.png");
    EXPECT_TRUE(Image().GetTexture());
    EXPECT_THAT(Progress(), IsEmpty());
}

} // namespace

/*
 * Checks how the sprite loader answers its two callbacks for files in the data folder, remote URLs
 * and built-in resources. The fixture prepares one good picture for each of the first two sources,
 * along with several ways to fail, and Fetch turns the callbacks into a list whose order can be
 * compared. On failure the sprite callback comes first, with null, and the error text follows.
 */
#include "morvana/shell/sources/MorvanaAssetLoader.h"

#include "engine/image/Codecs.h"
#include "support/DataFolderTest.h"
#include "support/TestServer.h"

using namespace Engine;
using namespace Morvana;
using testing::ElementsAre;
using testing::HasSubstr;
using Source = MorvanaSpriteAsset::SourceType;

namespace {

class AssetLoaderTest : public Testing::DataFolderTest {
protected:
    AssetLoaderTest() {
        AddPicture("Pictures/Plan.png");
        // A resource that exists but has another type, for the case in which the lookup works and
        // the result still cannot be used.
        AddFile("../resources/Flag.json", R"({"type": "BooleanVariable"})");
        Launch();
        // The width of 4 is what Fetch later reports as "sprite 4".
        server.Serve("/plan.png", std::string(AsText(EncodePng(Bitmap(4, 2, {0, 0, 0, 255})))));
        server.Fail("/gone.png", 404);
        // The request itself succeeds and the name ends in .png, so the failure has to be found
        // while decoding the content.
        server.Serve("/page.png", "<!DOCTYPE html><html><body>Not a picture</body></html>");
    }

    /// What `Get` gave each of its callbacks, in the order of the calls.
    std::vector<std::string> Fetch(MorvanaSpriteAsset& loader) {
        std::vector<std::string> calls;
        // Both callbacks write to a local list by reference, so the task has to be finished before
        // this method returns.
        const Task<Shared<Sprite>> task = loader.Get(
            [&](const Shared<Sprite>& sprite) {
                calls.push_back(sprite ? fmt::format("sprite {}", sprite->texture->Width()) : "none");
            },
            [&](const std::string& text) { calls.push_back(text); });
        EXPECT_TRUE(StepUntil([&] { return task.IsDone(); }));
        return calls;
    }

    static MorvanaSpriteAsset Loader(Source source, std::string path) {
        MorvanaSpriteAsset loader;
        loader.SetSource(source);
        loader.SetPath(std::move(path));
        return loader;
    }

    Testing::TestServer server;
};

TEST_F(AssetLoaderTest, WhatCannotBeHadGivesNothingAndThenTheErrorText) {
    // Each row pairs a source with the name printed in the error text. A null in the last column
    // means that no error is logged at all, as for a resource that is not there.
    const struct {
        Source source;
        const char* sourceName;
        std::string path;
        const char* logged; ///< Part of the error line, or nothing.
    } cases[] = {
        {Source::StreamingAsset, "StreamingAsset", "Pictures/Missing.png", "Asset download error"},
        {Source::RemoteUrl, "RemoteUrl", server.Url("/gone.png"), "Asset download error : 404"},
        {Source::RemoteUrl, "RemoteUrl", server.Url("/page.png"), "Asset download error"},
        {Source::Ressource, "Ressource", "Flag", "The resource Flag is no Sprite"},
        {Source::Ressource, "Ressource", "Nowhere", nullptr},
    };
    for (const auto& [source, sourceName, path, logged] : cases) {
        SCOPED_TRACE(path);
        MorvanaSpriteAsset loader = Loader(source, path);
        EXPECT_THAT(Fetch(loader),
                    ElementsAre("none", fmt::format("[Morvana asset loader] Cannot load asset at path {} -- {}",
                                                    sourceName, path)));
        // TakeErrors also empties the list, so a row sees only its own lines.
        if (logged)
            EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(logged)));
        else
            EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    }
}

TEST_F(AssetLoaderTest, APictureIsFetchedOnceAndThenGivenAtOnce) {
    // Both loaders are new copies, so the first Fetch has to load the picture and the second Get
    // shows what was kept.
    for (MorvanaSpriteAsset loader :
         {Loader(Source::StreamingAsset, "Pictures/Plan.png"), Loader(Source::RemoteUrl, server.Url("/plan.png"))}) {
        SCOPED_TRACE(loader.Path());
        EXPECT_THAT(Fetch(loader), ElementsAre("sprite 4"));
        // Counted after the first fetch, so only requests made by the second Get would raise it.
        // For the picture on disk the number simply stays as it was.
        const int requests = server.Count("GET", "/plan.png");
        bool isGiven = false;
        const Task<Shared<Sprite>> again = loader.Get([&](const Shared<Sprite>& sprite) { isGiven = bool(sprite); });
        // Checked without a step in between: the task is already complete and its callback has run
        // before Get returns.
        EXPECT_TRUE(again.IsDone());
        EXPECT_TRUE(isGiven);
        EXPECT_EQ(server.Count("GET", "/plan.png"), requests);
    }
}

} // namespace

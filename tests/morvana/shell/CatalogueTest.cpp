/*
 * Runs the shell from sign-in through the catalogue to downloading, updating and opening one
 * product, and checks what is shown and kept when a reply, a file or the process fails on the way.
 * A test first arranges what is served, either by writing into `site` or by moving the products to
 * `mirror`, then launches, signs in and awaits the catalogue before it downloads or opens
 * anything. The folder `home` outlives a launch, so a second Launch in the same test stands for a
 * later start that finds the caches of the first. Loops over several cases therefore clear its
 * data folder at the start of each round.
 */
#include "ShellTest.h"

#include "engine/base/Files.h"
#include "engine/device/Device.h"
#include "engine/scene/Scene.h"
#include "engine/ui/text/Label.h"
#include "morvana/shell/catalogue/ProductLibrary.h"
#include "morvana/shell/internal/launch/ProductLaunch.h"
#include "morvana/shell/launch/ProductFiles.h"
#include "morvana/shell/screen/MorvanProductApplicationBehaviour.h"
#include "morvana/shell/screen/MorvanaProductDialogPopup.h"
#include "morvana/toolbox/Helpers.h"
#include "support/TestServer.h"

#include <filesystem>

using namespace Engine;
using namespace Morvana;
using testing::HasSubstr;
using testing::Optional;
using Testing::TestServer;

namespace {

namespace fs = std::filesystem;

class CatalogueTest : public Testing::ShellTest {
protected:
    // Leaves out Cache.xml, which lies among the cached files, so that counts and comparisons
    // concern the downloads alone. The names are relative to the cache's folder.
    std::vector<std::string> CachedFiles(std::string_view cache) const {
        std::vector<std::string> files = Files::ListFiles(home / "data/Cache/" + std::string(cache));
        std::erase(files, "Cache.xml");
        return files;
    }

    /// Has the catalogue fetched again, as a new sign-in would, until it shows `change`.
    void Refetch(const std::function<bool()>& change) {
        // This call only starts the fetch, so frames have to be stepped until `change` holds. The
        // catalogue is then awaited as well, and the text of a dialog left open by a failure is
        // printed with the message.
        MorvanProductApplicationBehaviour::Instance()->DownloadApplicationInfo();
        EXPECT_TRUE(StepUntil(change));
        EXPECT_TRUE(AwaitCatalogue()) << Dialog().value_or("");
    }

    // Gives false when the product is not listed, so it can be polled while the catalogue is still
    // being fetched. Being static and without arguments, it can be handed to Refetch as it is.
    static bool IsUpdateOffered() {
        const Product listed = ProductLibrary::Get().FindProduct(kProduct);
        return listed && listed->updateAvailable;
    }

    /// From now on the products come from `mirror`, which serves the files of the site as they are now.
    void UseMirror() {
        // The bodies are read during this call, so a later Publish reaches the mirror only through
        // another call. Serving a path again also replaces a failing or stalling answer set for it
        // before, which the tests use to mend a fault.
        for (const auto& entry : fs::recursive_directory_iterator(site / "www")) {
            if (!entry.is_regular_file())
                continue;
            // The path as a request spells it: the file www/ID_0010/tiny.bundle becomes
            // "/ID_0010/tiny.bundle". The leading slash also means that the search for the last
            // slash below finds one in any case.
            const std::string path = "/" + fs::relative(entry.path(), site / "www").string();
            const std::string body = Files::ReadText(entry.path());
            mirror->Serve(path, body);
            // Bundles are served under a second spelling too. In "/ID_0010/tiny.bundle" the last
            // slash is at 8, so "/ID_0010", "/" and "/tiny.bundle" join to
            // "/ID_0010//tiny.bundle". Without it, a request with the doubled slash would not find
            // the bundle.
            if (const auto slash = path.rfind('/'); path.ends_with(".bundle"))
                mirror->Serve(path.substr(0, slash) + "/" + path.substr(slash), body);
        }
        productsUrl = mirror->Url("/");
    }

    /// Once released, it stalls no more: a test that stalls twice needs another.
    std::unique_ptr<TestServer> mirror = std::make_unique<TestServer>();
};

TEST_F(CatalogueTest, SignsInDownloadsOpensAndComesBack) {
    Launch();
    SignIn();
    ASSERT_TRUE(IsInCatalogue());
    ASSERT_TRUE(AwaitCatalogue());
    EXPECT_FALSE(IsInstalled());
    const Product offered = ProductLibrary::Get().FindProduct(kProduct);
    // The size offered before the download is that of the whole product, the bundle and the text
    // added up, not of the bundle alone.
    EXPECT_EQ(offered->downloadSize,
              fs::file_size(SiteFile("www/ID_0010/tiny.bundle")) + fs::file_size(SiteFile("www/ID_0010/about.txt")));

    EXPECT_TRUE(Download());
    EXPECT_EQ(Open(), "Version1");
    Back();
    EXPECT_TRUE(IsInstalled());
    // Each cache has a folder of its own: the clean-up of one never deletes the files of another.
    EXPECT_EQ(CachedFiles("Products").size(), 2);
    // The two files above are those whose sizes were added up earlier. The catalogue and the
    // sign-in leave one file each.
    EXPECT_EQ(CachedFiles("Catalogue").size(), 1);
    EXPECT_EQ(CachedFiles("Login").size(), 1);
}

// A refused sign-in must leave the same run usable: once the dialog is closed, a second try with
// the default password of SignIn gets in without a new launch.
TEST_F(CatalogueTest, AWrongPasswordIsToldAndSignsNobodyIn) {
    Launch();
    SignIn("horse battery");
    EXPECT_FALSE(IsInCatalogue());
    EXPECT_THAT(Dialog(), Optional(HasSubstr("wrong password")));
    CloseDialog();
    EXPECT_EQ(Dialog(), std::nullopt);
    SignIn();
    EXPECT_TRUE(IsInCatalogue()) << Dialog().value_or("");
}

TEST_F(CatalogueTest, AnUpdateOpensTheNewVersionInTheSameRun) {
    Launch();
    SignIn();
    ASSERT_TRUE(AwaitCatalogue());
    ASSERT_TRUE(Download());
    EXPECT_EQ(Open(), "Version1");
    Back();

    Publish(2);
    Refetch(&IsUpdateOffered);
    // An offered update replaces nothing by itself. Until Download is called again, the product
    // stays installed and opens as version 1.
    EXPECT_TRUE(IsInstalled());
    EXPECT_EQ(Open(), "Version1");
    Back();

    EXPECT_TRUE(Download());
    EXPECT_FALSE(ProductLibrary::Get().FindProduct(kProduct)->updateAvailable);
    // The version is what the library has on record, and the name of the opened scene shows what
    // was really loaded. Both are needed, since version 1 has been opened in this very run and
    // must not be opened again in place of the new bundle.
    EXPECT_EQ(ProductLibrary::Get().FindProduct(kProduct)->version, 2);
    EXPECT_EQ(Open(), "Version2");
}

TEST_F(CatalogueTest, ASecondStartWithTheServerStoppedSignsInAndOpensTheInstalledProduct) {
    Launch();
    SignIn();
    ASSERT_TRUE(AwaitCatalogue());
    ASSERT_TRUE(Download());

    // With the server gone nothing can be fetched, so the sign-in, the catalogue and the product
    // that follow can come only from what the first launch kept in `home`. SignIn is not called
    // again for the same reason.
    server.reset();
    Launch();
    // The stored sign-in is repeated by itself, from the kept reply.
    EXPECT_TRUE(StepUntil([&] { return IsInCatalogue(); }));
    ASSERT_TRUE(AwaitCatalogue());
    EXPECT_TRUE(IsInstalled());
    EXPECT_EQ(Open(), "Version1");
    TakeErrors();
}

// One of the product's two files fails in three ways, each tried first with nothing installed and
// then as an update over version 1.
TEST_F(CatalogueTest, AFileThatFailsLeavesNoBrokenProductInstalled) {
    // The first two replies fail by their status, and their HTML must not be kept as the file. The
    // third carries a body and an ETag like a proper file, and fails only because it ends too
    // early.
    const std::pair<TestServer::Reply, const char*> failures[] = {
        {{404, "<html>Not here</html>"}, "404"},
        {{500, "<html>Broken</html>"}, "500"},
        {{.body = "About version 2", .headers = {{"ETag", "\"2\""}}, .fault = TestServer::Fault::CutShort},
         "cut short"}};
    for (const auto& [reply, name] : failures) {
        SCOPED_TRACE(name);
        // The round before leaves an installed product and has published version 2, so each one
        // starts from an empty data folder and version 1.
        fs::remove_all(home / "data");
        Publish(1);
        UseMirror();
        // This has to come after UseMirror, which would otherwise serve the proper file over the
        // failing reply.
        mirror->Answer("/ID_0010/about.txt", reply);
        Launch();
        SignIn();
        ASSERT_TRUE(AwaitCatalogue());
        EXPECT_FALSE(Download());
        EXPECT_THAT(Dialog(), Optional(HasSubstr("The download failed")));
        CloseDialog();

        // With a version installed, a failed update leaves it installed, and it still opens. The files that did come
        // stay: an update is not undone file by file.
        UseMirror();
        ASSERT_TRUE(Download());
        Publish(2);
        UseMirror();
        mirror->Answer("/ID_0010/about.txt", reply);
        Refetch(&IsUpdateOffered);
        // True although the update fails, because version 1 is still installed. Only the dialog
        // tells of the failure.
        EXPECT_TRUE(Download());
        EXPECT_THAT(Dialog(), Optional(HasSubstr("The download failed")));
        CloseDialog();
        EXPECT_EQ(ProductLibrary::Get().FindProduct(kProduct)->version, 1);
        EXPECT_TRUE(IsUpdateOffered());
        // Any scene will do here: the bundle of version 2 may have come before the text failed,
        // and files that came are kept, so the scene can name either version.
        EXPECT_NE(Open(), std::nullopt);
        TakeErrors();
    }
}

TEST_F(CatalogueTest, ACatalogueThatComesOnceItsSceneWasLoadedAnewIsShown) {
    UseMirror();
    // The catalogue's answer is held back until Release, which leaves time to replace the scene
    // that asked for it.
    mirror->Answer("/catalogue.xml",
                   {.body = Files::ReadText(SiteFile("www/catalogue.xml")), .fault = TestServer::Fault::Stall});
    Launch();
    SignIn();
    // Waits until the request has reached the mirror, so that the fetch is surely under way when
    // the one who asked goes.
    ASSERT_TRUE(StepUntil([&] { return mirror->Count("GET", "/catalogue.xml") == 1; }));

    // As a second sign-in would: the manager that asked for the catalogue goes, and another comes.
    const Ref<MorvanProductApplicationBehaviour> asking = MorvanProductApplicationBehaviour::Instance();
    Scenes::Load("Catalogue");
    // The reference turns false once its manager has been destroyed. Without that half of the
    // condition, the wait could end at once on the first catalogue scene, before it has been
    // replaced.
    ASSERT_TRUE(StepUntil([&] { return !asking && IsInCatalogue(); }));
    mirror->Release();
    EXPECT_TRUE(AwaitCatalogue());
    // Still a single request: the new manager is given the answer to the one already running
    // instead of asking a second time.
    EXPECT_EQ(mirror->Count("GET", "/catalogue.xml"), 1);
    EXPECT_TRUE(Download());
    EXPECT_EQ(Open(), "Version1");
}

TEST_F(CatalogueTest, AnHtmlPageInPlaceOfTheCatalogueChangesNothing) {
    Launch();
    SignIn();
    ASSERT_TRUE(AwaitCatalogue());
    ASSERT_TRUE(Download());
    const std::vector<std::string> installed = CachedFiles("Products");

    // The page is an ordinary file at the catalogue's own path, so its content is all that tells
    // it from a catalogue.
    site.Write("www/catalogue.xml", "<!DOCTYPE html><html><body><p>Back soon</p></body></html>");
    Launch();
    EXPECT_TRUE(StepUntil([&] { return Dialog().has_value(); }));
    EXPECT_THAT(Dialog(), Optional(HasSubstr("The catalogue could not be fetched")));
    EXPECT_THAT(TakeErrors(), testing::Not(testing::IsEmpty()));
    // A page taken for a catalogue without products would leave the cached files belonging to no
    // product. The list of names has to be the same as before the launch.
    EXPECT_EQ(CachedFiles("Products"), installed);

    // Puts a proper catalogue back, with the version that is already in the cache. The product
    // therefore counts as installed again without a download.
    Publish(1);
    CloseDialog();
    Refetch([&] { return IsInstalled(); });
    EXPECT_TRUE(IsInstalled());
    EXPECT_EQ(Open(), "Version1");
}

TEST_F(CatalogueTest, ACorruptBundleIsToldAndOpensNothing) {
    // Starts with the signature of a zip file, so a look at the first bytes alone would let it
    // pass, but no archive follows.
    site.Write("www/ID_0010/tiny.bundle", "PK\x03\x04 this is no bundle");
    Launch();
    SignIn();
    ASSERT_TRUE(AwaitCatalogue());
    EXPECT_FALSE(Download());
    EXPECT_THAT(Dialog(), Optional(HasSubstr("Damaged bundle")));
    EXPECT_TRUE(IsInCatalogue());
    TakeErrors();
}

TEST_F(CatalogueTest, AProductWhoseSceneCannotBeOpenedSaysSoAndStaysInTheCatalogue) {
    // The first bundle has the scene to be opened, but an object in it needs a model that the
    // bundle lacks. The second holds a valid scene under another name, so the wanted one is not
    // found at all.
    const std::pair<std::string, std::string> bundles[] = {
        {"scenes/Tiny.json", R"({ "objects": [{ "name": "Broken", "template": "models/missing.glb" }] })"},
        {"scenes/Other.json", R"({ "objects": [] })"},
    };
    for (const auto& [file, scene] : bundles) {
        SCOPED_TRACE(file);
        fs::remove_all(home / "data");
        site.Write("broken/" + file, scene);
        PackBundle(site / "broken", site / "www/ID_0010/tiny.bundle");
        // Emptied after packing, or the second bundle would hold the scene of the first one too.
        fs::remove_all(site / "broken");
        Launch();
        SignIn();
        ASSERT_TRUE(AwaitCatalogue());
        ASSERT_TRUE(Download());
        // The download before succeeds in both cases, since the bundle is whole as an archive.
        // What is wrong with it shows only when the scene is opened.
        EXPECT_EQ(Open(), std::nullopt);
        EXPECT_THAT(Dialog(), Optional(HasSubstr("could not be opened")));
        EXPECT_TRUE(IsInCatalogue());
        CloseDialog();
        EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("Cannot load the scene")));
    }
}

TEST_F(CatalogueTest, ABundleDamagedAfterItsDownloadIsToBeDownloadedAgain) {
    // Gives the place of the product's first bundle in the cache. It is worked out on each call,
    // because every round launches anew and downloads again.
    const auto bundle = [&] {
        const Product product = ProductLibrary::Get().FindProduct(kProduct);
        return ProductLibrary::Get().CachedFile(*product, product->GetAllAssetsOfTypePath(AssetType::Bundle).at(0));
    };
    // Cut short, as by a full disk or a copy that was stopped, or damaged inside and as long as it was.
    for (const bool isCutShort : {true, false}) {
        SCOPED_TRACE(isCutShort ? "cut short" : "damaged inside");
        fs::remove_all(home / "data");
        Launch();
        SignIn();
        ASSERT_TRUE(AwaitCatalogue());
        ASSERT_TRUE(Download());
        std::string damaged = Files::ReadText(bundle());
        // Half the length shows in the file's size. Overwriting the bytes 40 to 79 leaves the size
        // as it was, so that only a check of the content can notice it; the bundle has to be at
        // least 80 bytes long for this.
        if (isCutShort)
            damaged.resize(damaged.size() / 2);
        else
            std::ranges::fill(damaged.begin() + 40, damaged.begin() + 80, 'x');
        Files::Write(bundle(), damaged);
        // Opening is where the damage is met, and it also takes back the installed state in the
        // same run, as the check after the dialog shows.
        EXPECT_EQ(Open(), std::nullopt);
        EXPECT_THAT(Dialog(), Optional(HasSubstr("missing or damaged")));
        CloseDialog();
        // Offered for download at once, it is fetched whole, and opens.
        EXPECT_FALSE(IsInstalled());
        ASSERT_TRUE(Download());
        EXPECT_EQ(Open(), "Version1");
        TakeErrors();
    }
}

TEST_F(CatalogueTest, AProductWhoseFileWentMissingIsNotInstalled) {
    Launch();
    SignIn();
    ASSERT_TRUE(AwaitCatalogue());
    ASSERT_TRUE(Download());
    // A bundle is a zip file and so starts with "PK", which picks it out by content, whatever its
    // name in the cache. The list was made before the loop, so removing files does not disturb it.
    for (const std::string& file : CachedFiles("Products"))
        if (Files::ReadText(home / "data/Cache/Products/" + file).starts_with("PK"))
            Files::Remove(home / "data/Cache/Products/" + file);

    // Opened at once, it says so and opens nothing.
    EXPECT_EQ(Open(), std::nullopt);
    EXPECT_THAT(Dialog(), Optional(HasSubstr("missing or damaged")));
    CloseDialog();
    // At the next start, it is to be downloaded again.
    Launch();
    EXPECT_TRUE(StepUntil([&] { return IsInCatalogue(); }));
    ASSERT_TRUE(AwaitCatalogue());
    EXPECT_FALSE(IsInstalled());
    EXPECT_TRUE(Download());
    EXPECT_EQ(Open(), "Version1");
    TakeErrors();
}

TEST_F(CatalogueTest, ParentsThatLoopOrAreMissingEndThePath) {
    // Categories 1 and 2 name each other as parent, so the way up from the product never comes to
    // a root. The third category has no id, and names 0 as its parent.
    site.Write("www/catalogue.xml", R"(<?xml version="1.0" encoding="utf-8"?>
<Application serializedVersion="1" isValide="true">
  <Categories id="1" parentId="2" name="a" visible="true" />
  <Categories id="2" parentId="1" name="b" visible="true" />
  <Categories parentId="0" name="no id" visible="true" />
  <Products id="10" parentId="1" name="tiny" visible="true" version="1"><SceneName>Tiny</SceneName></Products>
</Application>)");
    Launch();
    SignIn();
    ASSERT_TRUE(AwaitCatalogue());
    const ProductLibrary& library = ProductLibrary::Get();
    std::vector<int> path;
    for (const CatalogueItem& item : library.GetProductHierarchie(library.FindItem(kProduct)))
        path.push_back(item->id);
    // From 10 the way goes up to 1 and on to 2, whose parent is 1 again and already on the path,
    // so it ends there. The path is listed from the top down, hence 2, 1, 10.
    EXPECT_THAT(path, testing::ElementsAre(2, 1, 10));
    // Looking up 0 is meant for the category without an id, whose parent is 0 as well. Its path
    // must have a single entry, and it must not be given itself as a parent.
    EXPECT_EQ(library.GetProductHierarchie(library.FindItem(0)).size(), 1);
    EXPECT_EQ(library.GetParentProduct(library.FindItem(0)), nullptr);
}

TEST_F(CatalogueTest, AKillInMidDownloadLosesNoInstalledProductAndInstallsNoBrokenOne) {
    for (const bool isInstalledBefore : {false, true}) {
        SCOPED_TRACE(isInstalledBefore ? "update" : "first download");
        fs::remove_all(home / "data");
        mirror = std::make_unique<TestServer>();
        Publish(1);
        UseMirror();
        Launch();
        SignIn();
        ASSERT_TRUE(AwaitCatalogue());
        if (isInstalledBefore) {
            ASSERT_TRUE(Download());
            Publish(2);
            UseMirror();
            Refetch(&IsUpdateOffered);
        }
        // Half of the bundle is sent and the rest held back, so the transfer stays open with a
        // part of the file received.
        const TestServer::Reply stalled{.body = Files::ReadText(SiteFile("www/ID_0010/tiny.bundle")),
                                        .headers = {{"ETag", "\"stalled\""}},
                                        .fault = TestServer::Fault::StallHalfway};
        for (const char* path : {"/ID_0010/tiny.bundle", "/ID_0010//tiny.bundle"})
            mirror->Answer(path, stalled);
        const auto transfers = [&] {
            return mirror->Count("GET", "/ID_0010/tiny.bundle") + mirror->Count("GET", "/ID_0010//tiny.bundle");
        };
        // In the round with an installed product this mirror has already served the bundle, so the
        // wait below looks for one request more, not for a fixed count.
        const int before = transfers();

        // Started on the library directly, because Download gives a result at the end and this
        // transfer cannot come to one.
        ProductLibrary::Get().UpdateMorvanProduct(kProduct);
        ASSERT_TRUE(StepUntil([&] { return transfers() > before; }));
        Step(10);

        // What a killed process leaves is what it had written: the files as they are now.
        Testing::TemporaryFolder left;
        fs::copy(home.Path(), left.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        // The copy made above is put back over what the running shell may have written since,
        // which a killed process would not have written. Only the data folder is cleared first, so
        // files elsewhere in `home` would make the copy fail without overwrite_existing.
        Launch([&] {
            fs::remove_all(home / "data");
            fs::copy(left.Path(), home.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        });
        UseMirror();
        EXPECT_TRUE(StepUntil([&] { return IsInCatalogue(); }));
        ASSERT_TRUE(AwaitCatalogue());
        // Nothing has been downloaded since the new start. In the first round no product may be
        // installed; in the second, version 1 still is and opens, and the half of version 2 counts
        // for nothing.
        EXPECT_EQ(IsInstalled(), isInstalledBefore);
        EXPECT_EQ(Open(), isInstalledBefore ? std::optional<std::string>("Version1") : std::nullopt);
        mirror->Release();
        TakeErrors();
    }
}

TEST_F(CatalogueTest, AFileWhoseNameIsNoPlainNameIsNotCopiedAndOpensNothing) {
    // The server answers every path, so that each of these is downloaded and kept.
    mirror->Handle("", [](const TestServer::Request&) {
        return TestServer::Reply{.body = "notes", .headers = {{"ETag", "\"notes\""}}};
    });
    // After their last slash the first three leave "..", "." and nothing as the name of a file.
    // The fourth holds a backslash, which separates folders on some platforms.
    const std::vector<std::string> refused{"notes/..", "notes/.", "notes/", "notes\\x"};
    // Never decoded, this name is a plain one, and its copy stays in its folder.
    const std::string encoded = "notes%2F..%2F..%2Fescaped";
    const std::string listed = R"(<Assets path="about.txt" type="Document" />)";
    std::string catalogue = Files::ReadText(SiteFile("www/catalogue.xml"));
    std::string added;
    for (const std::string& path : refused)
        added += fmt::format(R"(<Assets path="{}" type="Document" />)", path);
    // The added entries directly follow the text file's own, which the index arithmetic below
    // relies on. If the catalogue does not contain `listed` to the letter, find gives npos and
    // replace throws.
    catalogue.replace(catalogue.find(listed), listed.size(),
                      listed + fmt::format(R"({}<Assets path="{}" type="Document" />)", added, encoded));
    site.Write("www/catalogue.xml", catalogue);
    UseMirror();
    Launch();
    SignIn();
    ASSERT_TRUE(AwaitCatalogue());
    ASSERT_TRUE(Download());

    const Product product = ProductLibrary::Get().FindProduct(kProduct);
    // The four refused names and the encoded one are taken to be the last assets of the product.
    // With 7 assets in all, first is 7 - 4 - 1 = 2, so the refused ones are at 2 to 5 and the
    // encoded one at 6.
    const int first = product->GetAssetCount() - int(refused.size()) - 1;
    for (int index = first; index < first + std::ssize(refused); ++index) {
        SCOPED_TRACE(*product->GetAssetPath(index));
        EXPECT_FALSE(ProductLaunch::CopyProductAsset(*product, index));
    }
    EXPECT_THAT(MorvanaProductAssetLoader::CurrentAssetDict(), testing::IsEmpty());
    EXPECT_TRUE(ProductLaunch::CopyProductAsset(*product, first + std::ssize(refused)));
    EXPECT_EQ(MorvanaProductAssetLoader::CurrentAssetDict().count(encoded), 1u);
    // Decoded, the name would be "notes/../../escaped", which goes up twice after going down once
    // and so ends beside the folder of the copies.
    EXPECT_FALSE(fs::exists(fs::path(Device::Current().folders.temporary) / "escaped"));

    // The product was downloaded in full, yet a single file that cannot be copied is enough to
    // keep it from opening.
    EXPECT_EQ(Open(), std::nullopt);
    EXPECT_THAT(Dialog(), Optional(HasSubstr("missing or damaged")));
    TakeErrors();
}

TEST_F(CatalogueTest, AProductDialogClosedWhileItsSizeIsWorkedOutReadsNoSize) {
    Launch();
    SignIn();
    ASSERT_TRUE(AwaitCatalogue());
    auto& popup = *MorvanaProductDialogPopup::Instance();
    const Product product = ProductLibrary::Get().FindProduct(kProduct);
    // Set by hand to bring back the moment in which the size is not known yet. The popup is shown
    // with this same product, so it sees the flag change later.
    product->runtimeInfoReady = false;
    popup.ShowDialog(product, {});
    Step(2);
    popup.CloseDialog();
    // The size becomes known only after the dialog has been closed. If a wait begun by the dialog
    // were still running, it would go on during the next frames, and an error from it would be
    // found below.
    product->runtimeInfoReady = true;
    Step(5);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());

    // Shown again, it tells the size that is now known.
    popup.ShowDialog(product, {});
    Step(2);
    EXPECT_EQ(popup.sizeText->Text(), Helpers::FormattedDataSize(product->downloadSize));
}

} // namespace

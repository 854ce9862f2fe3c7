/*
 * Pins the plugins for web links, documents and galleries, the index of the streaming assets and
 * the Android share sheet, from the registry that chooses a plugin to the call that leaves the
 * application. Off Android, what gets opened is collected in openedUrls. On Android a
 * RecordingBridge notes the native calls and answers them from `replies`, so whole call lists can
 * be compared. Files have to be added before Launch, which fixes the index for the platform, and
 * document routines need Settle or Step to get to their end.
 */
#include "RecordingBridge.h"
#include "morvana/plugins/MorvanaStreamingAssetsMap.h"
#include "morvana/plugins/document/VornDocumentBehaviour.h"
#include "morvana/plugins/gallery/VornGalleryBehaviour.h"
#include "morvana/plugins/internal/android/ShareSheet.h"
#include "morvana/plugins/internal/android/VornAndroidPlugins.h"
#include "morvana/plugins/link/MorvanaWebLinkPlugin.h"
#include "morvana/plugins/link/OpenWebLink.h"
#include "support/DataFolderTest.h"

using namespace Engine;
using namespace Morvana;
using namespace testing;
using Testing::RecordingBridge;

namespace {

using PluginsTest = Testing::DataFolderTest;
using Index = MorvanaStreamingAssetsMap;

TEST_F(PluginsTest, TheHighestPriorityIsCurrentAndTheEarliestAmongEquals) {
    // A type of its own makes the registry below a separate instantiation of the template, apart
    // from the one that the application's link plugins use.
    struct Default : MorvanaWebLinkPluginNotImplement {};
    using Registry = AMorvanaPluginBase<IMorvanaWebLinkPlugin, Default>;
    const auto first = std::make_shared<MorvanaWebLinkEngine>();
    const auto second = std::make_shared<MorvanaWebLinkWebGL>();

    // The lowest possible priority does not displace the fallback, whose Open throws.
    Registry::Register(first, std::numeric_limits<int>::min());
    EXPECT_THROW(Registry::Implementation()->Open("x"), NotImplementedError);
    // Registering the same plugin again changes its priority instead of adding it twice.
    Registry::Register(first, 5);
    Registry::Register(second, 5);
    Registry::Unregister(nullptr);
    EXPECT_EQ(Registry::Implementation(), first);
    // Find goes by type, so it also gives a plugin that is not the current one.
    EXPECT_EQ(Registry::Find<MorvanaWebLinkWebGL>(), second);

    // Lowering the current plugin does not hand over by itself, although `second` has 5 against
    // its 1. The next Unregister chooses anew, even when it is given nullptr and removes nothing.
    Registry::Register(first, 1);
    EXPECT_EQ(Registry::Implementation(), first);
    Registry::Unregister(nullptr);
    EXPECT_EQ(Registry::Implementation(), second);
    Registry::Unregister(second);
    Registry::Unregister(first);
    EXPECT_THROW(Registry::Implementation()->Open("x"), NotImplementedError);
    // The fallback answers when nothing is registered but is no entry of the registry, so Find
    // does not give it.
    EXPECT_FALSE(Registry::Find<Default>());
}

TEST_F(PluginsTest, EachPlatformGetsItsOwnPlugins) {
    const auto names = [] {
        // References, not pointers: typeid gives the dynamic type only for an object of a
        // polymorphic class, and for a pointer just the declared type.
        const auto& link = *MorvanaWebLinkPlugin::Implementation();
        const auto& document = *VornDocumentPlugin::Implementation();
        const auto& gallery = *VornGalleryPlugin::Implementation();
        return fmt::format("{} {} {}", typeid(link).name(), typeid(document).name(), typeid(gallery).name());
    };
    // Each pattern names the link, document and gallery plugin in the order in which `names` joins
    // them. A regex is used because the text of typeid names differs between compilers.
    for (const auto& [platform, pattern] : {std::pair{Platform::Linux, "Engine.*StandalonePlugin.*GalleryStandalone"},
                                            {Platform::Web, "LinkWebGL.*StandalonePlugin.*GalleryWebGL"},
                                            {Platform::IOS, "Engine.*IOSPlugin.*GalleryIOS"},
                                            {Platform::Android, "Engine.*AndroidPlugin.*GalleryAndroid"}}) {
        Launch(platform);
        EXPECT_THAT(names(), ContainsRegex(pattern));
    }
    EXPECT_THAT(TakeInfos(), Contains("[AutoRegister => VornDocumentAndroidPlugin[10]]"));
}

TEST_F(PluginsTest, TheIndexAnswersInPlaceOfTheFolder) {
    for (const char* path : {"root.txt", "Gallery/HD/A.JPG", "Gallery/HD/a.jpeg", "Gallery/LD/b.png", "a:b/c.png"})
        AddFile(path);
    Launch();
    // On disk but added after Launch; its absence from the lists below shows that the folder
    // itself is not read.
    AddFile("Gallery/HD/later.jpg");

    // Backslashes, colons, doubled slashes and slashes at either end lead to the same folder.
    for (const char* path : {"Gallery/HD", "Gallery\\HD", "/Gallery//HD/", "Gallery:HD"})
        EXPECT_THAT(Index::GetFiles(path), ElementsAre("A.JPG", "a.jpeg")) << path;
    // The extension filter ignores case, so .jpg takes A.JPG, but it compares the whole extension
    // and leaves out a.jpeg.
    EXPECT_THAT(Index::GetFiles("Gallery/HD", {".jpg"}), ElementsAre("A.JPG"));
    EXPECT_THAT(Index::GetFolders("Gallery"), ElementsAre("HD", "LD"));
    EXPECT_TRUE(Index::FolderExits(""));
    EXPECT_TRUE(Index::FileExits("root.txt"));
    EXPECT_TRUE(Index::FileExits("Gallery\\LD\\b.png"));
    // Unlike the extension filter, paths keep their case: Gallery exists, gallery does not.
    EXPECT_FALSE(Index::FolderExits("gallery"));
    // The colon is read as a separator, so this asks for b inside a, not for the folder with a
    // colon in its name.
    EXPECT_FALSE(Index::FolderExits("a:b"));
    EXPECT_FALSE(Index::FileExits("Gallery/HD/a.jpg"));
    EXPECT_THAT(Index::Data()->jsonFolder, StartsWith(R"({"name":"StreamingAssets","folders":[{"name":"Gallery",)"));
}

TEST_F(PluginsTest, AMissingIndexIsEmptyAndSaysSo) {
    Launch();
    // Done after Launch and before the first query, as the index is read only when it is asked
    // for.
    Files::Remove(home / "application/resources");
    EXPECT_THAT(Index::GetFiles(""), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("morvana-tool index")));
    // Writing is stricter than reading: a folder that does not exist throws instead of giving an
    // empty index.
    EXPECT_THROW(Index::WriteIndex(home / "nowhere"), FileError);
}

TEST_F(PluginsTest, ALinkPrefersItsVariableAndNeverEscapesItsScript) {
    OpenWebLink& link = Spawn<OpenWebLink>();
    link.mUrlVariable = MakeAsset<StringVariable>();
    // Neither the variable nor mUrl is set yet, so nothing opens: three calls leave two addresses.
    // An unset variable gives way to mUrl in the second call.
    link.OpenUrlInExternal();
    link.mUrl = "fixed";
    link.OpenUrlInExternal();
    link.mUrlVariable->Set("variable");
    link.OpenUrlInExternal();
    EXPECT_THAT(openedUrls, ElementsAre("fixed", "variable"));

    Launch(Platform::Web);
    std::string script;
    MorvanaWebLinkWebGL::HostPage() = [&](const std::string& text) { script = text; };
    // Holds a quote, a line feed, a tag, a backslash and the three UTF-8 bytes of U+2028, each of
    // which could end or break the string literal or the script around it.
    MorvanaWebLinkPlugin::Implementation()->Open("é');\n</a>\\\xE2\x80\xA8");
    // The é needs no escape and passes through unchanged, as does the slash.
    EXPECT_EQ(script, "window.open('é\\u0027);\\u000A\\u003C/a\\u003E\\u005C\\u2028');");
}

TEST_F(PluginsTest, ADocumentIsOpenedFromAFreshCopy) {
    // The space in the name stays as it is on Linux and becomes %20 on macOS.
    for (const auto& [platform, name] : {std::pair{Platform::Linux, "a b.pdf"}, {Platform::MacOS, "a%20b.pdf"}}) {
        AddFile("Docs/a b.pdf", "new");
        Launch(platform);
        const std::string folder = Device::Current().folders.temporary + "/Docs/";
        // Longer than "new", so a copy that wrote over the old file without cutting it would leave
        // a tail behind.
        Files::Write(folder + "a b.pdf", "an older, longer one");
        Spawn<VornDocumentBehaviour>().ShowDocumentFromStreamingAsset("Docs\\a b.pdf");
        Settle();
        // The exchange empties the list, so that the next platform starts with none.
        EXPECT_THAT(std::exchange(openedUrls, {}), ElementsAre("file://" + folder + name));
        EXPECT_EQ(Files::ReadText(folder + "a b.pdf"), "new");
    }
}

TEST_F(PluginsTest, NothingIsOpenedThatIsMissingOutsideOrUnwritable) {
    // The file really exists one level above the data folder, so its refusal comes from the path
    // and not from a failed read. Its full path serves as a case of its own below.
    const std::string secret = AddFile("../secret.txt");
    AddFile("fine.pdf");
    Launch();
    // Makes each write fail, so that fine.pdf, which is inside and readable, fails at its copy.
    // Set after Launch so that the start itself is not disturbed.
    Files::InjectWriteFailures([](const std::string&) { return true; });
    VornDocumentBehaviour& documents = Spawn<VornDocumentBehaviour>();
    // The second path climbs out with backslashes, so separators have to be unified before the
    // check.
    for (const auto& [path, reason] : {std::pair<std::string, std::string>{"../secret.txt", "inside"},
                                       {"a\\..\\..\\secret.txt", "inside"},
                                       {secret, "inside"},
                                       {"missing.pdf", "Cannot read"},
                                       {"fine.pdf", "fine.pdf"}}) {
        documents.ShareDocumentFromStreamingAsset(path);
        Settle();
        // Exactly one error for each path: a refusal ends the attempt, with no second message from
        // a later step.
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(StartsWith("[DocPlugin error] "), HasSubstr(reason)))) << path;
    }
    // Takes the failure hook away again, as it would otherwise go on failing writes after this
    // test.
    Files::InjectWriteFailures({});
    EXPECT_THAT(openedUrls, IsEmpty());
}

TEST_F(PluginsTest, AShareSaysWhereItsPopupPointsAndEndsAtOnce) {
    struct Pointing : VornDocumentStandalonePlugin {
        std::pair<int, int> point;
        // The comma stores the point first and then returns true.
        bool SetPopupOver(int x, int y) override { return point = {x, y}, true; }
    };
    const auto plugin = std::make_shared<Pointing>();
    // Priority 1 is enough to put it ahead of the platform's own plugin, so the behaviour below
    // reaches this one.
    VornDocumentPlugin::Register(plugin, 1);
    LoadUi(R"([{"name": "Share", "components": [{"type": "UiRect", "anchor": "bottomLeft", "position": [2.5, 3.5]},
                                                {"type": "VornDocumentBehaviour", "popupPosition": "."}]}])");
    auto& documents = ComponentAt<VornDocumentBehaviour>("/UI/Share");
    int ends = 0;
    documents.endShareAction.Add(&listener, [&] { ++ends; });
    documents.ShareDocument("/picture.png");
    // The position counts up from the bottom left, the plugin's point down from the top, and
    // fractions are dropped: 2.5 becomes 2, and 3.5 above the bottom becomes 796.
    EXPECT_EQ(plugin->point, std::pair(2, 796));
    // No frame has been stepped, so the end was reported within the call.
    EXPECT_EQ(ends, 1);
}

struct AndroidTest : Testing::DataFolderTest {
    // Members are destroyed after the destructor's body, so the bridge is still there while
    // Restart lets go of the handles.
    std::shared_ptr<RecordingBridge> bridge;

    AndroidTest() {
        for (const char* name : {"HD/b.jpg", "HD/A.png", "HD/C.png"})
            AddFile(name);
        Launch(Platform::Android);
        bridge = RecordingBridge::Installed();
    }

    // The run holds handles that count themselves in the bridge.
    ~AndroidTest() override { Restart(); }
};

TEST_F(AndroidTest, ShowsAFileThroughTheProviderFromLevel24) {
    Spawn<VornDocumentBehaviour>().ShowDocument("/a.pdf", "", {});
    EXPECT_THAT(bridge->calls, ElementsAre("Intent{}.addFlags(FLAG_GRANT_READ_URI_PERMISSION)",
                                           "Intent{}.setAction(ACTION_VIEW)", "currentActivity.getApplicationContext()",
                                           "FileProvider.getUriForFile(getApplicationContext, app.id, File{/a.pdf})",
                                           "Intent{}.setType(*/*)", "Intent{}.setData(getUriForFile)",
                                           "currentActivity.startActivity(Intent{})"));

    // One level below 24, the address is made straight from the file, without the provider.
    bridge->replies["SDK_INT"] = [] { return 23; };
    bridge->replies["startActivity"] = []() -> NativeValue { throw std::runtime_error("No viewer"); };
    EXPECT_THROW(ShareSheet().Show("/a.pdf", "x"), std::runtime_error);
    EXPECT_THAT(bridge->calls, Contains("Uri.fromFile(File{/a.pdf})"));
    // The intent is released even though startActivity threw.
    EXPECT_EQ(bridge->liveObjects["Intent{}"], 0);
}

TEST_F(AndroidTest, AShareSucceedsOnlyWithItsFile) {
    const std::string file = InDataFolder("HD/b.jpg");
    std::vector<bool> results;
    // The second path names no file, as only its added question mark differs.
    for (const std::string& path : {file, file + "?"}) {
        Spawn<VornDocumentBehaviour>().Start(VornDocumentPlugin::Implementation()->ShareDocument(
            path, "Title", "image/jpeg", [&](bool done) { results.push_back(done); }));
        Step(2);
    }
    // The callback runs in both cases, so a caller waiting for it is not left hanging when the
    // file is missing.
    EXPECT_THAT(results, ElementsAre(true, false));
    // One call only: the missing file is dropped with an error, and the empty list that remains
    // ends in the warning without reaching the native side.
    EXPECT_THAT(bridge->calls, ElementsAre(fmt::format(
                                   R"(Share.Share(currentActivity, , , ["{}"], ["image/jpeg"], , , Title))", file)));
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("File does not exist at path")));
    EXPECT_THAT(TakeWarnings(), ElementsAre("Share Error: attempting to share nothing!"));
}

TEST_F(AndroidTest, ATargetNeedsBothItsNames) {
    // The names are split at the >. Only the last reply has text on both sides of it.
    for (const std::string reply : {"", ">b", "a>", "ab", "a>b"}) {
        bridge->replies["FindMatchingTarget"] = [=] { return reply; };
        EXPECT_EQ(ShareSheet::Instance().FindTarget(".*") == (ShareSheet::Target{"a", "b"}), reply == "a>b");
        // Checked apart from the comparison, which would also fail for half a target: an
        // incomplete reply must give none at all.
        EXPECT_EQ(ShareSheet::Instance().FindTarget(".*").has_value(), reply == "a>b");
    }
}

TEST_F(AndroidTest, ThePickerEmptiesItsOwnFolderAndNoOther) {
    const std::string persistent = Device::Current().folders.persistent;
    // Left over from an earlier pick; it must be gone before the new file arrives, or it would be
    // returned with it.
    Files::Write(persistent + "/picked/old.txt", "");
    bridge->replies["RequestFolderName"] = [] { return std::string("picked"); };
    // Stands for the user's choice: the file appears in the folder during the request, and the
    // comma then returns true.
    bridge->replies["RequestSharedFile"] = [&] { return Files::Write(persistent + "/picked/new.txt", ""), true; };
    VornDocumentBehaviour& documents = Spawn<VornDocumentBehaviour>();
    std::vector<std::string> picked;
    documents.RequestDocument("text/*", [&](const std::vector<std::string>& paths) { picked = paths; });
    Step(4);
    EXPECT_THAT(picked, ElementsAre(persistent + "/picked/new.txt"));

    // Without a name the folder to empty would be the persistent folder itself, so the request
    // stops with an error and the file picked before survives.
    bridge->replies["RequestFolderName"] = [] { return std::string(); };
    documents.RequestDocument("text/*", {});
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    EXPECT_TRUE(Files::IsFile(picked.at(0)));
}

TEST_F(AndroidTest, TheGalleryStartsAtTheSortedFileOnceEvenFromASleepingFacade) {
    Object& sleeping = Object::Create();
    // An inactive object, and no frame is stepped below, so the calls have to reach the bridge
    // directly and not through a routine.
    sleeping.SetActive(false);
    VornGalleryBehaviour& gallery = sleeping.Add<VornGalleryBehaviour>();
    // C.png is at index 2 because the sorting ignores case: A.png, b.jpg, C.png. By plain
    // character codes it would come second, at 1.
    gallery.ShowGalleryAndStartAtFileFromStreamingAsset("HD/C.png");
    gallery.ShowGalleryFromStreamingAsset("HD");
    gallery.ShowGridGallery("/x");
    // The native method takes the type before the chooser's title, so the last two arguments
    // change places on the way.
    VornAndroidNativePlugin::Instance().Share("file", "chooser", "mime");

    const std::string folder = InDataFolder("HD");
    EXPECT_THAT(bridge->calls,
                ElementsAre("FullImageActivity.ShowGallery(" + folder + ", 2)",
                            "FullImageActivity.ShowGallery(" + folder + ", 0)", "GridViewActivity.ShowGallery(/x)",
                            "AndroidNativePlugin.instance()", "instance.shareFile(file, mime, chooser)"));
}

} // namespace

/*
 * Checks that scenes, templates and bundles written as JSON become live objects, save back as
 * differences, and fail with a message that says where. The component types declared first offer
 * settings of many kinds, and Dog logs the calls it receives. SceneFiles registers these types and
 * writes a dial and a dog template; a test then loads a list of objects and reaches them by path.
 * Bundles builds on that with a packed scene that stays unknown until a test opens it.
 */
#include "engine/assets/BundleLoad.h"
#include "engine/scene/CrossSceneRef.h"
#include "engine/scene/Template.h"
#include "engine/scene/WiredEvent.h"
#include "engine/scene/files/ByName.h"
#include "engine/scene/files/SceneWriter.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The values have gaps and go below zero, so a number in a file must be read as a value and not as
// a position: -1 is Still.
enum class Gait { Still = -1, Walk, Run = 100 };

struct Dial : Asset {
    int level = 0;

    // Keeps a Dial loaded after its last user is gone; the unmounting test still reads level 4
    // once the scene that named it has been replaced.
    bool StaysLoaded() const override { return true; }
    static void Describe(Type<Dial>& type) { type.Setting("level", &Dial::level); }
};

// The defaults matter when saving, because a member equal to its default is left out: {Run, 1,
// Rex} is written with gait and foot but without reach.
struct Leg {
    Gait gait = Gait::Walk;
    float reach = 1;
    Ref<Object> foot;

    static void Describe(Type<Leg>& type) {
        type.Setting("gait", &Leg::gait).Setting("reach", &Leg::reach).Setting("foot", &Leg::foot);
    }
};

struct Collar : Component {};

struct Animal : Component {
    Color coat = Colors::kWhite;

    static void Describe(Type<Animal>& type) { type.Setting("coat", &Animal::coat).Formerly("mColor"); }
};

struct Dog : Animal {
    // Wide enough to test 2^64 - 1, which would become 2^64 if it were read by way of a double.
    std::uint64_t mask = 0;
    std::vector<Leg> legs;
    Ref<Animal> mate;
    // May name an object whose scene is not loaded: it stays empty until that scene arrives and is
    // empty again after the unload. An unknown mate, by contrast, is an error.
    CrossSceneRef<Dog> pen;
    Shared<Dial> dial;
    Prototype<Dog> puppy;
    LayerMask sees;
    WiredEvent<int> onBark;
    Symbol breed;
    std::string heard;

    Ref<Object> mScent;
    float mPace = 1;

    void Hear(float volume) { heard += fmt::format("volume {};", volume); }
    void Hear(const std::string& word) { heard += word + ";"; }
    void Follow(Object* leader) { heard += leader->Path() + ";"; }
    // Settings behind accessors.
    Ref<Object> Scent() const { return mScent; }
    void SetScent(Ref<Object> scent) { mScent = std::move(scent); }
    float Pace() const { return mPace; }
    void SetPace(float pace) { mPace = pace; }

    // Logs one frame after the call, so its entry follows all that is logged in the frame of the
    // call.
    Routine Yawn() {
        AWAIT(Wait::NextFrame());
        heard += "yawn;";
    }

    // Inheriting brings in coat, so a file sets it directly on a Dog. Both overloads of Hear share
    // one name, and the value given decides between them. Scent and pace go through their
    // accessors.
    static void Describe(Type<Dog>& type) {
        type.Inherits<Animal>()
            .Setting("mask", &Dog::mask)
            .Setting("legs", &Dog::legs)
            .Setting("mate", &Dog::mate)
            .Setting("pen", &Dog::pen)
            .Setting("dial", &Dog::dial)
            .Setting("puppy", &Dog::puppy)
            .Setting("sees", &Dog::sees)
            .Setting("onBark", &Dog::onBark)
            .Setting("breed", &Dog::breed)
            .Setting("scent", &Dog::Scent, &Dog::SetScent)
            .Setting("pace", &Dog::Pace, &Dog::SetPace)
            .Property("heard", &Dog::heard)
            .Operation("Hear", Overload<float>(&Dog::Hear))
            .Operation("Hear", Overload<const std::string&>(&Dog::Hear))
            .Operation("Follow", &Dog::Follow)
            .Operation("Yawn", &Dog::Yawn);
    }
};

struct Leash : Component {
    // A file that lists a Leash alone gets a Collar too, placed in front of it.
    static void Describe(Type<Leash>& type) { type.Requires<Collar>(); }
};

class SceneFiles : public Testing::EngineTest {
protected:
    SceneFiles() {
        RegisterTypes<Dial, Dog, Collar, Leash>();
        WriteContent("dials.json", R"({"assets": {"Volume": {"type": "Dial", "level": 3}}})");
        // Each copy resolves these paths within itself: "Paw" below the object that holds the
        // setting, "../Paw" beside it, "/Pup" from the root of the template. The wired call hands
        // Pup the Paw of its own copy, and the path that Pup logs shows whose Paw it was.
        WriteContent("templates/dog.json", R"({
            "components": [{"type": "Dog", "legs": [{"foot": "Paw"}], "mate": "/Pup",
                            "onBark": [{"target": "Pup", "call": "Dog.Follow", "value": "Paw"}]}],
            "children": [{"name": "Paw", "components": [{"type": "Collar"}]}, {"name": "Tail"},
                         {"name": "Pup", "components": [{"type": "Dog", "scent": "../Paw", "pace": 2}]}]})");
    }

    // Returns the message of the ContentError that loading causes. A load that succeeds gives "no
    // error", which then fails the caller's match; other exceptions pass through.
    std::string ErrorOf(std::string_view objects) {
        try {
            LoadObjects(objects);
        } catch (const ContentError& error) {
            return error.what();
        }
        return "no error";
    }
};

TEST_F(SceneFiles, SettingsOfEveryKindAreRead) {
    // In mate, the escaped slash is part of the name "A/B", and @Dog[1] picks the second Dog
    // there, counting from 0: the one whose dial is written in place with level 9. Gaits and
    // layers are given both by name and by number.
    LoadObjects(R"([{"name": "Rex", "layer": "Floor", "components": [
        {"type": "Leash"},
        {"type": "Dog", "mColor": "#FF000080", "mask": 18446744073709551615, "breed": "Collie", "mate": "/A\\/B@Dog[1]", "pen": "/Far",
         "legs": [{"gait": "Run", "reach": "Infinity"}, {"gait": -1}], "dial": "dials.json#Volume", "sees": ["UI", 0]}]},
        {"name": "A/B", "components": [{"type": "Dog"}, {"type": "Dog", "dial": {"type": "Dial", "level": 9}}]}])");
    const Dog& rex = ComponentAt<Dog>("/Rex");
    EXPECT_EQ(rex.coat.ToHex(), "#FF000080");
    EXPECT_EQ(rex.mask, ~std::uint64_t(0));
    EXPECT_EQ(rex.breed, "Collie");
    EXPECT_EQ(rex.legs.at(0).gait, Gait::Run);
    EXPECT_EQ(rex.legs.at(0).reach, kInfinity);
    EXPECT_EQ(EnumName(rex.legs.at(1).gait), "Still");
    EXPECT_EQ(rex.dial->level, 3);
    EXPECT_EQ(rex.dial->Name(), "Volume");
    EXPECT_EQ(static_cast<Dog&>(*rex.mate).dial->level, 9);
    // UI is bit 5 and the plain 0 is bit 0: 32 + 1 = 0b100001.
    EXPECT_EQ(rex.sees.bits, 0b100001u);
    EXPECT_EQ(rex.GetObject().GetLayer(), 8);
    EXPECT_EQ(rex.GetObject().Components().front(), rex.Get<Collar>());

    EXPECT_FALSE(rex.pen);
    // Additive, because replacing the scene would destroy the object that rex refers to.
    Scene& far = LoadObjects(R"([{"name": "Far", "components": [{"type": "Dog"}]}])", LoadMode::Additive);
    EXPECT_EQ(rex.pen.Get(), &ComponentAt<Dog>("/Far"));
    Scenes::Unload(far);
    EXPECT_FALSE(rex.pen);
}

TEST_F(SceneFiles, CopiesOfATemplateReferToThemselves) {
    LoadObjects(R"([{"name": "Rex", "template": "templates/dog.json", "Dog.puppy": "templates/dog.json",
                     "overrides": {"Tail": null, "Pup": {"Dog": {"mask": 5}, "active": false}}}])");
    const Dog& rex = ComponentAt<Dog>("/Rex");
    EXPECT_EQ(rex.legs.at(0).foot, &ObjectAt("/Rex/Paw"));
    EXPECT_EQ(ComponentAt<Dog>("/Rex/Pup").mask, 5u);
    EXPECT_EQ(ObjectAt("/Rex").Find("Tail"), nullptr);

    // The callback runs before the new dog wakes, so a caller can still configure it. The copy is
    // named "dog" after its template file and hangs below Rex.
    const Dog& puppy = rex.puppy.Instantiate(&rex.GetObject(), [](Dog& dog) { EXPECT_FALSE(dog.HasWoken()); });
    EXPECT_TRUE(puppy.HasWoken());
    // The wiring has a value of its own, Paw, so the raised 1 is not passed on. Only the new
    // copy's Pup hears it, though Rex's Pup comes from the same template.
    puppy.onBark.Raise(1);
    EXPECT_EQ(ComponentAt<Dog>("/Rex/dog/Pup").heard, "/Rex/dog/Paw;");
    EXPECT_EQ(ComponentAt<Dog>("/Rex/Pup").heard, "");
    for (const char* copy : {"/Rex", "/Rex/dog"}) {
        const Dog& pup = ComponentAt<Dog>(std::string(copy) + "/Pup");
        EXPECT_EQ(pup.Scent(), &ObjectAt(std::string(copy) + "/Paw")) << copy;
        EXPECT_EQ(pup.Pace(), 2) << copy;
    }
}

TEST_F(SceneFiles, WiredCallsChooseOverloadsAndRunBeforeHandlers) {
    // Without a target, a wired call goes to the object itself; without a value, it passes on what
    // was raised. So 7 reaches the Hear that takes a number and also becomes the dial's level,
    // while "sit" picks the Hear for text.
    LoadObjects(R"([{"name": "Gone"}, {"name": "Rex", "components": [{"type": "Dog", "onBark": [
        {"call": "Dog.Hear"}, {"call": "Dog.Hear", "value": "sit"}, {"call": "Dog.Yawn"},
        {"target": "/Gone", "call": "Object.active", "value": false},
        {"target": "dials.json#Volume", "call": "Dial.level"}]}]}])");
    Dog& rex = ComponentAt<Dog>("/Rex");
    rex.onBark.Add(&rex, [&] { rex.heard += "handler;"; });
    // Gone before the event is raised: its call is skipped, and the wiring after it still sets the
    // dial.
    ObjectAt("/Gone").DestroyNow();
    rex.onBark.Raise(7);
    EXPECT_TRUE(rex.GetObject().Send("Hear", "sent"));
    EXPECT_FALSE(rex.GetObject().Send("Fly"));
    Step();
    EXPECT_EQ(rex.heard, "volume 7;sit;handler;sent;yawn;");
    // Loading again returns the shared instance, so it shows the 7 written by the event and not
    // the 3 in the file.
    EXPECT_EQ(TestContent().Load<Dial>("dials.json#Volume")->level, 7);
}

TEST_F(SceneFiles, ASavedSceneHoldsOnlyDifferencesAndReadsBackTheSame) {
    Scene& scene = LoadObjects(R"([{"name": "Rex", "template": "templates/dog.json", "rotation": [0, -30, 0]}])");
    // Each edit leaves its own mark in the saved overrides: a removed child becomes null, a
    // removed component goes into "without", a changed setting is written under its type's name,
    // and a new object joins "children".
    ObjectAt("/Rex/Tail").DestroyNow();
    ComponentAt<Collar>("/Rex/Paw").DestroyNow();
    ComponentAt<Dog>("/Rex/Pup").legs.push_back({Gait::Run, 1, ObjectAt("/Rex")});
    ComponentAt<Dog>("/Rex/Pup").breed = "Beagle";
    Object::Create("Flea", &ObjectAt("/Rex/Pup")).Add<Dog>().onBark.Wire(ComponentAt<Dog>("/Rex"), "Hear", "itch");

    const Json saved = SceneWriter::Write(scene);
    EXPECT_EQ(saved["objects"].Dump(), Json::Parse(R"([{
        "name": "Rex", "template": "templates/dog.json", "rotation": [0, -30, 0], "overrides": {
            "Paw": {"without": ["Collar"]}, "Tail": null,
            "Pup": {"Dog.legs": [{"gait": "Run", "foot": "/Rex"}], "Dog.breed": "Beagle", "children": [{"name": "Flea", "components": [
                {"type": "Dog", "onBark": [{"target": "/Rex", "call": "Dog.Hear", "value": "itch"}]}]}]}}}])")
                                           .Dump());
    // Loading the saved objects and writing them again must give an equal document. The load
    // replaces the scene, so the reference above ends here.
    EXPECT_EQ(SceneWriter::Write(LoadObjects(saved["objects"].DumpIndented())), saved);
}

TEST_F(SceneFiles, ASavedSceneNamesOnlyItsOwnObjects) {
    Scene& kennel = LoadObjects(R"([{"name": "Kennel", "components": [{"type": "Dog"}]}])");
    LoadObjects(R"([{"name": "Rex", "components": [{"type": "Dog"}]}])", LoadMode::Additive);
    Dog& guard = ComponentAt<Dog>("/Kennel");
    guard.mate = ObjectAt("/Rex").Get<Dog>();
    guard.legs = {{Gait::Run, 1, ObjectAt("/Rex")}, {Gait::Walk, 1, ObjectAt("/Kennel")}};

    // Saved, they would name an object of the scene itself, or nothing that it holds.
    EXPECT_EQ(SceneWriter::Write(kennel)["objects"].Dump(),
              Json::Parse(R"([{"name": "Kennel", "components": [{"type": "Dog",
                  "legs": [{"gait": "Run"}, {"foot": "."}]}]}])")
                  .Dump());
    // One warning is for mate and one for the first leg's foot. That leg stays in the list with
    // its gait, so the second keeps its position; "." there means the object itself.
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("/Rex"), HasSubstr("/Rex")));
}

TEST_F(SceneFiles, SnapshotsAndAccessByNameReachSettings) {
    LoadObjects(R"([{"name": "Rex", "template": "templates/dog.json", "Dog.dial": "dials.json#Volume"}])");
    Dog& rex = ComponentAt<Dog>("/Rex");
    const Json before = Json::Parse(Snapshot(rex).Dump());
    ByName::Set(rex.GetObject(), "Dog.legs", Json::Parse(R"([{"reach": 2.5}])"));
    ByName::Set(rex.GetObject(), "Dog.dial", nullptr);
    // A boolean does not count as the number 1, and the refused list leaves the former one in
    // place, as the 2.5 below shows.
    EXPECT_THROW(ByName::Set(rex.GetObject(), "Dog.legs", Json::Parse(R"([{"reach": true}])")), ContentError);
    EXPECT_EQ(ByName::Get(rex.GetObject(), "Dog.legs.0.reach"), 2.5);

    Restore(rex, before);
    EXPECT_EQ(ByName::Get(rex.GetObject(), "Dog.legs.0.foot"), "/Rex/Paw");
    EXPECT_EQ(rex.dial->level, 3);
}

TEST_F(SceneFiles, BadContentGivesAClearErrorAndLeavesTheSceneAlone) {
    LoadObjects(R"([{"name": "Survivor"}])");
    WriteContent("loop.json", R"({"children": [{"template": "loop.json"}]})");
    const auto dog = [](std::string_view settings) {
        return fmt::format(R"([{{"name": "Rex", "components": [{{"type": "Dog", {}}}]}}])", settings);
    };
    // The text goes inside {"objects": ...}, which explains the first three cases: in {"objects":
    // [{] the stray bracket is character 15, and whatever follows a closed list adds a key to the
    // outer object. The 5000 brackets must meet a depth limit. Indices count from 0, so legs[1] is
    // the second leg.
    const std::pair<std::string, const char*> cases[] = {
        {"[{]", "line 1, column 15"},
        {R"([{"name": "Twice"}], "objects": [])", R"("objects" is given twice)"},
        {R"([{"name": "Extra"}], "lights": [])", R"(expected a scene, {"objects": […]})"},
        {std::string(5000, '[') + std::string(5000, ']'), "nested more than"},
        {R"([{"components": [{"type": "Dgo"}]}])", R"(unknown type "Dgo")"},
        {R"([{"components": [{"type": "Dial"}]}])", "Dial is not a Component"},
        {R"([{"positon": [0, 0, 0]}])", R"((did you mean "position"?))"},
        {R"([{"template": "loop.json"}])", "loop.json includes itself"},
        {R"([{"template": "../outside.json"}])", "does not lie within"},
        {R"([{"template": "templates/dog.json", "overrides": {"Pow": {}}}])", R"(did you mean "Paw"?)"},
        {dog(R"("legs": [{}, {"reach": "far"}])"), R"(/Rex: Dog.legs[1].reach: expected a number, found "far")"},
        {dog(R"("legs": [{"gait": "Wolk"}])"), R"(did you mean "Walk"?)"},
        {dog(R"("mask": -1)"), "expected a whole number from 0"},
        {dog(R"("breed": ["Collie"])"), R"(Dog.breed: expected a text, found ["Collie"])"},
        {dog(R"("mate": "/Nobody")"), R"(unknown object "Nobody")"},
        {dog(R"("dial": "dials.json#Volum")"), R"(did you mean "Volume"?)"},
        {dog(R"("onBark": [{"call": "Dog.Follow"}])"), "Dog.Follow needs a value"}};
    for (const auto& [objects, expected] : cases)
        EXPECT_THAT(ErrorOf(objects), AllOf(HasSubstr("scenes/Test"), HasSubstr(expected)));
    // A load that succeeds would have replaced this scene, so the old one may be given up only
    // after the new one is known to be good.
    EXPECT_EQ(Scenes::Loaded().size(), 1u);
    EXPECT_NE(Scenes::FindObject("/Survivor"), nullptr);
}

TEST_F(SceneFiles, AToolCanLoadWhatCanBeBuiltAndHearWhatCannot) {
    const auto load = [this](std::string_view objects, std::vector<std::string>& problems) -> Scene& {
        WriteContent("scenes/Half.json", fmt::format(R"({{"objects": {}}})", objects));
        // Given a list for problems, the load records them and goes on building where it would
        // otherwise throw.
        return Scenes::LoadFile(TestContent().Files().Location() + "/scenes/Half.json", LoadMode::Replace, &problems);
    };
    std::vector<std::string> problems;
    load(R"([{"name": "Rex", "template": "templates/dog.json", "overrides": {"Pow": {"active": false}}},
             {"name": "Fido", "components": [{"type": "Dog", "mate": "/Nobody"}]}, {"name": "Fine"}])",
         problems);
    EXPECT_THAT(problems, ElementsAre(HasSubstr(R"(did you mean "Paw"?)"), HasSubstr(R"(unknown object "Nobody")")));
    for (const char* path : {"/Rex/Paw", "/Fido", "/Fine"})
        EXPECT_NE(Scenes::FindObject(path), nullptr) << path;

    // A file that is not JSON has nothing to keep.
    EXPECT_THROW(load("[{]", problems), ContentError);
}

TEST_F(SceneFiles, LoadsOverFramesCanBeHeldBackAndFailVisibly) {
    WriteContent("scenes/Next.json", R"({"objects": [{"name": "Arrived"}]})");
    SceneChange load = Scenes::LoadAsync("Next");
    // Set before the first step, since the scene could otherwise become active during one of the
    // five frames.
    load.AllowActivation(false);
    Step(5);
    EXPECT_EQ(load.Progress(), SceneChange::kBuilt);
    EXPECT_EQ(Scenes::FindObject("/Arrived"), nullptr);
    load.AllowActivation(true);
    Step();
    EXPECT_EQ(load.Result(), &Scenes::Active());

    // An unknown name is logged and not thrown, so a caller has to ask HasFailed.
    EXPECT_TRUE(Scenes::LoadAsync("Nxt").HasFailed());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(R"(unknown scene "Nxt" (did you mean "Next"?))")));
    EXPECT_FALSE(Scenes::UnloadAsync("Next").HasFailed());
    Step();
    EXPECT_TRUE(Scenes::UnloadAsync("Next").HasFailed());
}

class Bundles : public SceneFiles {
protected:
    Bundles() {
        home.Write("product/scenes/Kennel.json",
                   R"({"objects": [{"name": "Rex", "components": [{"type": "Dog", "dial": "xx/dial.json"}]}]})");
        home.Write("product/xx/dial.json", R"({"type": "Dial", "level": 4})");
        PackBundle(home / "product", home / "product.dat");
    }

    // Steps frames until the load is done, then mounts it. A refused bundle gives an empty result
    // and a logged error.
    Shared<Content> Open(const std::string& file) {
        BundleLoad load(file);
        EXPECT_TRUE(StepUntil([&] { return load.IsDone(); }));
        return load.Mount();
    }
};

TEST_F(Bundles, MakeTheirScenesLoadableUntilUnmounted) {
    EXPECT_FALSE(Scenes::Exists("Kennel"));
    // This Ref does not keep the bundle: it stays mounted by itself until Unmount, after which
    // both this and the dial read as empty.
    const Ref<Content> bundle = Open(home / "product.dat").Get();
    Scenes::Load("Kennel");
    const Ref<Dial> dial = ComponentAt<Dog>("/Rex").dial.Get();
    LoadObjects("[]");
    Step();
    EXPECT_EQ(dial->level, 4);

    bundle->Unmount();
    EXPECT_FALSE(Scenes::Exists("Kennel"));
    EXPECT_FALSE(dial);
    EXPECT_FALSE(bundle);
}

// Deflating a file whose format is compressed already gains nothing, and reading it would inflate every byte again.
TEST_F(Bundles, KeepPicturesAsTheyAreAndDeflateTheRest) {
    std::string repeated;
    // Three lines over and over, so deflating is sure to change the bytes. The endings "!" and "?"
    // set the later contents apart, and the capitals in STILL.JPG check that the case of an
    // extension is ignored.
    for (int line = 0; line < 200; ++line)
        repeated += fmt::format("line {} of what repeats\n", line % 3);
    home.Write("product/xx/still.png", repeated);
    home.Write("product/xx/STILL.JPG", repeated + "!");
    home.Write("product/xx/notes.txt", repeated + "?");
    PackBundle(home / "product", home / "product.dat");

    const std::string packed = Files::ReadText(home / "product.dat");
    EXPECT_NE(packed.find(repeated), std::string::npos);
    EXPECT_NE(packed.find(repeated + "!"), std::string::npos);
    EXPECT_EQ(packed.find(repeated + "?"), std::string::npos);
    const Shared<Content> bundle = Open(home / "product.dat");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(AsText(bundle->Read("xx/still.png")), repeated);
    EXPECT_EQ(AsText(bundle->Read("xx/notes.txt")), repeated + "?");
    bundle->Unmount();
}

TEST_F(Bundles, GiveTheStartOfAFileAsAFolderDoes) {
    std::string text;
    // Makes 208890 bytes, so 70000 ends inside the text, while size() + 1 asks for more than there
    // is and must give the whole. The 7 is exactly the first line with its line break.
    for (int line = 0; line < 20000; ++line)
        text += fmt::format("line {}\n", line);
    home.Write("product/xx/stored.png", text);
    home.Write("product/xx/deflated.txt", text);
    PackBundle(home / "product", home / "product.dat");
    const Shared<Content> bundle = Open(home / "product.dat");
    ASSERT_TRUE(bundle);
    const Shared<Content> folder = Content::Mount(Archive::OpenFolder(home / "product"));
    for (const Shared<Content>& content : {bundle, folder})
        for (const std::string path : {"xx/stored.png", "xx/deflated.txt"})
            for (const std::size_t size : {std::size_t{0}, std::size_t{7}, std::size_t{70000}, text.size() + 1}) {
                SCOPED_TRACE(fmt::format("{} of {} in {}", size, path, content->Files().Location()));
                EXPECT_EQ(AsText(content->ReadStart(path, size)), text.substr(0, size));
            }
    EXPECT_THROW(bundle->ReadStart("xx/none.png", 7), ContentError);
    EXPECT_THROW(folder->ReadStart("xx/none.png", 7), ContentError);
    bundle->Unmount();
    folder->Unmount();
}

TEST_F(Bundles, DamagedOrHostileOnesAreRefused) {
    const std::string good = Files::ReadText(home / "product.dat");
    // Overwrites the start of the name wherever it occurs. Both prefixes are as long as "xx/", so
    // all offsets in the file stay right and the name alone is at fault. The loop ends because a
    // changed name no longer matches.
    const auto renamed = [&](std::string_view prefix) {
        std::string bytes = good;
        for (std::size_t at; (at = bytes.find("xx/dial.json")) != std::string::npos;)
            bytes.replace(at, prefix.size(), prefix);
        return bytes;
    };
    std::string flipped = good;
    // The name has 11 characters, so this alters a byte shortly after it. One unreadable file is
    // enough to refuse the whole bundle.
    flipped[good.find("Kennel.json") + 20] ^= 0x55;

    const std::pair<std::string, const char*> cases[] = {{good.substr(0, good.size() / 2), "Cannot open the bundle"},
                                                         {flipped, "Cannot read \"scenes/Kennel.json\""},
                                                         {renamed("../"), "outside the bundle"},
                                                         {renamed("/x/"), "outside the bundle"}};
    for (const auto& [bytes, expected] : cases) {
        EXPECT_FALSE(Open(home.Write("bad.dat", bytes)));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(expected)));
    }
    EXPECT_FALSE(Scenes::Exists("Kennel"));
}

} // namespace

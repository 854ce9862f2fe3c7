/*
 * Tests three ways of putting templates into a scene: a list searched by name, resources loaded by
 * path, and a shared instance for each template. The checks follow objects through loading,
 * repeated requests, removal by other code and unloading. Destroying through a loader takes effect
 * with the next step, whereas DestroyNow acts at once, so the order of calls and steps matters
 * throughout.
 */
#include "morvana/shell/scenes/BlueprintLoaders.h"

#include "support/DataFolderTest.h"

using namespace Engine;
using namespace Morvana;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class BlueprintLoaders : public Testing::DataFolderTest {
protected:
    BlueprintLoaders() {
        // Two files hold an object called Lamp, and the different positions tell which of them was
        // loaded.
        AddFile("../templates/lamp.json", R"({ "name": "Lamp", "position": [1, 2, 3] })");
        AddFile("../templates/other-lamp.json", R"({ "name": "Lamp", "position": [9, 9, 9] })");
        AddFile("../templates/chair.json", R"({ "name": "Chair" })");
        AddFile("../resources/furniture/Sofa.json", R"({ "name": "Sofa", "position": [0, 0, 4] })");
        Launch();
    }

    /// The names of the children of an object, in order.
    static std::vector<std::string> Below(std::string_view path) {
        std::vector<std::string> names;
        for (const Object* child : ObjectAt(path).Children())
            names.push_back(child->Name());
        return names;
    }
};

TEST_F(BlueprintLoaders, ATemplateListLoadsByNameOrWholeAndUnloadsEverything) {
    // The room stands at x = 100, so a lamp placed in world space would get a different local
    // position from the one in its template.
    LoadObjects(R"([{ "name": "Room", "position": [100, 0, 0] },
        { "name": "Loader", "components": [{ "type": "BlueprintLoader", "parentTransform": "/Room",
          "blueprintList": ["templates/lamp.json", "templates/other-lamp.json", "templates/chair.json"] }] }])");
    auto& loader = ComponentAt<BlueprintLoader>("/Loader");
    // The search goes by the name of the object inside the template, not by the file path.
    loader.LoadBlueprint("Lamp");
    EXPECT_THAT(Below("/Room"), ElementsAre("Lamp"));
    // The first template of that name, at its own place under the parent.
    EXPECT_EQ(ObjectAt("/Room/Lamp").LocalPosition(), Vector3(1, 2, 3));
    loader.LoadBlueprint("Table");
    EXPECT_THAT(TakeErrors(), ElementsAre("[BlueprintLoader] blueprint not found Table"));

    loader.LoadAllBlueprint();
    loader.LoadAllBlueprint();
    // One lamp from the first call and twice three templates from the two full loads make 7;
    // loading the whole list again does add copies.
    EXPECT_EQ(Below("/Room").size(), 7u);
    // Takes away one of the loaded objects behind the loader's back, so UnloadAll has to cope with
    // an entry whose object is gone.
    ObjectAt("/Room/Chair").DestroyNow();
    loader.UnloadAll();
    Step();
    EXPECT_THAT(Below("/Room"), IsEmpty());
}

TEST_F(BlueprintLoaders, AResourcePathIsLoadedOnceEvenWhenAskedTwiceBeforeItComes) {
    // The event renames the room, so finding anything under /Furnished proves both that the load
    // arrived and that the event was called.
    LoadObjects(R"([{ "name": "Room" },
        { "name": "Loader", "components": [{ "type": "BlueprintResourceLoader", "parentTransform": "/Room",
          "onLoadedDone": [{ "target": "/Room", "call": "Object.name", "value": "Furnished" }] }] }])");
    auto& loader = ComponentAt<BlueprintResourceLoader>("/Loader");
    // A double tap: both requests are under way before the first comes back.
    loader.LoadResource("furniture/Sofa");
    loader.LoadResource("furniture/Sofa");
    // Neither request counts as loaded before a frame has passed, so a check of IsLoaded alone
    // could not stop the second one.
    EXPECT_FALSE(loader.IsLoaded("furniture/Sofa"));
    Step();
    EXPECT_THAT(Below("/Furnished"), ElementsAre("Sofa"));
    EXPECT_EQ(ObjectAt("/Furnished/Sofa").LocalPosition(), Vector3(0, 0, 4));
    // The second request is dropped with an error when the first has come, and the room holds one
    // sofa instead of two.
    EXPECT_THAT(TakeErrors(), ElementsAre("[ResourceLoader] resource already loaded : furniture/Sofa"));

    loader.LoadResource("furniture/Sofa");
    // No resource has this path. The error about it stands second, after the one for the sofa,
    // which is already there.
    loader.LoadResource("furniture/Bed");
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre("[ResourceLoader] resource already loaded : furniture/Sofa",
                                          "[ResourceLoader] resource not found : furniture/Bed"));
    EXPECT_THAT(Below("/Furnished"), ElementsAre("Sofa"));

    loader.Unload("furniture/Sofa");
    Step();
    EXPECT_THAT(Below("/Furnished"), IsEmpty());
    EXPECT_FALSE(loader.IsLoaded("furniture/Sofa"));
}

TEST_F(BlueprintLoaders, AnImmediateLoadAndAnObjectDestroyedElsewhereAreForgottenByUnloadAll) {
    // With useAsyncLoad off the resource counts as loaded when the call returns, so no step is
    // needed. No parent is named, which puts the sofa at the top of the scene.
    LoadObjects(
        R"([{ "name": "Loader", "components": [{ "type": "BlueprintResourceLoader", "useAsyncLoad": false }] }])");
    auto& loader = ComponentAt<BlueprintResourceLoader>("/Loader");
    loader.LoadResource("furniture/Sofa");
    ASSERT_TRUE(loader.IsLoaded("furniture/Sofa"));
    ObjectAt("/Sofa").DestroyNow();
    loader.UnloadAll();
    // The object was destroyed elsewhere, yet the loader must drop its entry too. If the entry
    // stayed, the next LoadResource would be refused as already loaded.
    EXPECT_FALSE(loader.IsLoaded("furniture/Sofa"));
    loader.LoadResource("furniture/Sofa");
    EXPECT_TRUE(loader.IsLoaded("furniture/Sofa"));
}

TEST_F(BlueprintLoaders, ASingletonTemplateHasOneObjectAcrossScenes) {
    // Two components name the same template and the scene is loaded twice, so four components ask
    // for the chair and one object has to serve them.
    const char* scene = R"([{ "name": "Keeper", "components": [
        { "type": "blueprintsSingleton", "blueprintTarget": "templates/chair.json" },
        { "type": "blueprintsSingleton", "blueprintTarget": "templates/chair.json" }] }])";
    LoadObjects(scene);
    LoadObjects(scene);
    EXPECT_EQ(blueprintsSingleton::instances().size(), 1u);
    // A Ref turns empty when its object is destroyed, which lets the test see the end of the chair
    // after unloading.
    const Ref<Object> chair = blueprintsSingleton::instances().begin()->second;
    ASSERT_TRUE(chair);
    EXPECT_EQ(&ObjectAt("/Chair"), chair.Get());

    ComponentAt<blueprintsSingleton>("/Keeper").UnloadSingleton();
    Step();
    EXPECT_FALSE(chair);
    // The shared table must lose the entry as well as the object; it is static and would otherwise
    // carry over to later scenes.
    EXPECT_THAT(blueprintsSingleton::instances(), IsEmpty());
}

} // namespace

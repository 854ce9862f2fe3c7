/*
 * Takes the types to test from the type registry, reads an instance of each from JSON, saves it
 * and compares the two. Components go through a scene with one object, assets through a content
 * file. A difference or an exception is added to a list of faults under the type's name instead of
 * ending the test, so one run names each faulty type, and the test closes by expecting that list
 * to be empty.
 */
#include "engine/assets/AssetReader.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/files/SceneReader.h"
#include "engine/scene/files/SceneWriter.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

/// Runs over every type that content can name, so that a class added later is covered without a line of its own.
class EveryType : public Testing::EngineTest {
protected:
    static std::vector<const TypeInfo*> Creatable(const TypeInfo& family) {
        std::vector<const TypeInfo*> types;
        for (const TypeInfo* type : TypeInfo::All())
            if (type->IsA(family) && type->CanCreate())
                types.push_back(type);
        return types;
    }

    /// The single component of `type` in a scene read from `objects`, never woken.
    Component& ReadComponent(const TypeInfo& type, const Json& objects) {
        // The counter is shared with ReadAsset and raised before use, so the first probe is 1 and
        // no probe overwrites the file that an earlier one was read from.
        const std::string path = fmt::format("scenes/probe-{}.json", ++mFileCount);
        WriteContent(path, Json(Json::Object{{"objects", objects}}).Dump());
        // The scene is kept for as long as the fixture, because the component returned is a
        // reference into it. Held by pointer, it also stays where it is when the vector grows.
        mScenes.push_back(std::make_unique<Scene>("Probe", TestContent(), path));
        SceneReader(*mScenes.back()).ReadAll();
        Component* component = mScenes.back()->Roots().at(0)->Get(type);
        // This, like the out_of_range that `at(0)` throws for a scene without roots, is caught by
        // the loop of the test and becomes a fault of the type being tried.
        if (!component)
            throw std::logic_error("it was not added");
        return *component;
    }

    // Writes the scene read last, so a ReadComponent must have come before. After a second read it
    // is the second scene that is written.
    Json WriteScene() const { return SceneWriter::Write(*mScenes.back())["objects"]; }

    Shared<Asset> ReadAsset(const Json& json) {
        const std::string path = fmt::format("probe/{}.json", ++mFileCount);
        WriteContent(path, json.Dump());
        return TestContent().Load<Asset>(path);
    }

    /// What a check found, each line naming its type.
    std::vector<std::string> faults;

private:
    int mFileCount = 0;
    std::vector<std::unique_ptr<Scene>> mScenes;
};

// The state put back is the one the entity already has, so a difference afterwards means that
// Snapshot and Restore do not agree on some member.
void ExpectSnapshotRestores(Entity& entity, std::vector<std::string>& faults) {
    const Json before = Snapshot(entity);
    Restore(entity, before);
    if (const Json after = Snapshot(entity); after != before)
        faults.push_back(
            fmt::format("{}: snapshot {} restored gives {}", entity.GetType().Name(), before.Dump(), after.Dump()));
}

/// The types of the C++ bases of an instance that its type does not say it inherits: an `Inherits<>()` forgotten.
void ExpectBasesDeclared(const Entity& entity, std::vector<std::string>& faults) {
    for (const TypeInfo* other : TypeInfo::All())
        if (other->Describes(entity) && !entity.GetType().IsA(*other))
            faults.push_back(
                fmt::format("{} derives from {} but does not say so", entity.GetType().Name(), other->Name()));
}

TEST_F(EveryType, AComponentAtItsDefaultsSavesAsItsTypeAloneRestoresItsSnapshotAndKeepsItsBases) {
    const std::vector<const TypeInfo*> types = Creatable(TypeOf<Component>());
    // A registry that gave no types would leave the loop with nothing to do and the test would
    // pass; one type known to exist rules that out.
    ASSERT_THAT(types, testing::Contains(&TypeOf<Camera>()));
    for (const TypeInfo* type : types) {
        const Json bare = Json::Object{{"type", type->Name()}};
        try {
            Component& component = ReadComponent(*type, Json::Array{Json::Object{{"components", Json::Array{bare}}}});
            const Json saved = WriteScene();
            // With the components that it requires, each at its defaults too.
            const Json components = saved[0]["components"];
            // A component at its defaults is an object with the one member "type", so its size is
            // 1; a second member is a default that was written out. The empty list is asked for
            // apart, since any_of is false for it.
            if (components.Items().empty() ||
                std::ranges::any_of(components.Items(), [](const Json& each) { return each.Size() != 1; }))
                faults.push_back(fmt::format("{}: at its defaults saves as {}", type->Name(), components.Dump()));
            ExpectSnapshotRestores(component, faults);
            ExpectBasesDeclared(component, faults);

            // Reads the saved form, required components included, into a scene of its own. The
            // WriteScene below then writes this new scene, and `saved` still holds what the first
            // one gave.
            ReadComponent(*type, saved);
            if (const Json again = WriteScene(); again != saved)
                faults.push_back(
                    fmt::format("{}: saved {} loads and saves as {}", type->Name(), saved.Dump(), again.Dump()));
        } catch (const std::exception& error) {
            // The exception ends the checks of this type alone; the loop goes on with the next.
            faults.push_back(fmt::format("{}: {}", type->Name(), error.what()));
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

TEST_F(EveryType, AnAssetAtItsDefaultsSavesAsItsTypeAloneRestoresItsSnapshotAndKeepsItsBases) {
    const std::vector<const TypeInfo*> types = Creatable(TypeOf<Asset>());
    ASSERT_THAT(types, testing::Contains(&TypeOf<Material>()));
    for (const TypeInfo* type : types) {
        const Json bare = Json::Object{{"type", type->Name()}};
        try {
            const Shared<Asset> asset = ReadAsset(bare);
            const Json saved = AssetWriter().WriteWhole(*asset);
            // An asset is saved by itself, with no required companions beside it, so it can be
            // compared whole with what was read.
            if (saved != bare)
                faults.push_back(fmt::format("{}: at its defaults saves as {}", type->Name(), saved.Dump()));
            ExpectSnapshotRestores(*asset, faults);
            ExpectBasesDeclared(*asset, faults);
        } catch (const std::exception& error) {
            faults.push_back(fmt::format("{}: {}", type->Name(), error.what()));
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

/// A named value of the enumeration other than `number`.
std::string OtherName(const EnumCodec& codec, std::int64_t number) {
    // Searches upwards and skips numbers without a name. Where 0, 1 and 2 are named, the number 0
    // gives the name of 1, and the number 1 gives that of 0. An enumeration with no other named
    // value gives an empty string, which tells the caller to pass over it.
    for (std::int64_t other = EnumCodec::kLowestNamed; other < EnumCodec::kLowestNamed + EnumCodec::kNamedCount;
         ++other)
        if (other != number && !codec.NameOf(other).empty())
            return std::string(codec.NameOf(other));
    return {};
}

/// Gives each stored enumeration of a type, one at a time, another of its values, and expects `save` to give back
/// that value alone.
void ExpectEachEnumerationSavesAlone(const TypeInfo& type, const Json& defaults,
                                     const std::function<Json(const Json& changed)>& save, int& checked,
                                     std::vector<std::string>& faults) {
    for (const std::string& name : type.MemberNames()) {
        const Member& member = *type.FindMember(name);
        // Null for a member that is not an enumeration. The line below then leaves `other` empty
        // without asking for the default as a number, and the member is skipped.
        const auto* codec = dynamic_cast<const EnumCodec*>(member.codec);
        const std::string other = codec ? OtherName(*codec, defaults[name].AsInt()) : "";
        if (!member.isStored || other.empty())
            continue;
        // Counts across the types and both families, so that the test can tell a clean run from
        // one that found no enumeration to try.
        ++checked;
        // The snapshot gives the default as a number, but the change is written by name, as
        // content would. The saved JSON must equal this whole object, so a further member that the
        // setting altered and that got saved counts as a fault too.
        const Json changed = Json::Object{{"type", type.Name()}, {name, other}};
        if (const Json saved = save(changed); saved != changed)
            faults.push_back(fmt::format("{} saves as {}", changed.Dump(), saved.Dump()));
    }
}

// A setting that writes others, as a material's surface writes its blend factors, must not have them saved too.
TEST_F(EveryType, OneEnumerationSetApartFromItsDefaultSavesAlone) {
    int checked = 0;
    for (const TypeInfo* type : Creatable(TypeOf<Component>())) {
        const auto save = [&](const Json& changed) {
            ReadComponent(*type, Json::Array{Json::Object{{"components", Json::Array{changed}}}});
            // Takes the last component of the object. This relies on those that the type requires
            // being saved before it.
            return WriteScene()[0]["components"].Items().back();
        };
        try {
            const Json bare = Json::Object{{"type", type->Name()}};
            // The snapshot is a Json value of its own, so it stays usable while `save` reads
            // further scenes. An exception from here or from one of the members ends the type's
            // remaining members as well.
            const Json defaults =
                Snapshot(ReadComponent(*type, Json::Array{Json::Object{{"components", Json::Array{bare}}}}));
            ExpectEachEnumerationSavesAlone(*type, defaults, save, checked, faults);
        } catch (const std::exception& error) {
            faults.push_back(fmt::format("{}: {}", type->Name(), error.what()));
        }
    }
    for (const TypeInfo* type : Creatable(TypeOf<Asset>())) {
        // The asset read is a temporary that lives to the end of the full expression, long enough
        // for the writer to use it.
        const auto save = [&](const Json& changed) { return AssetWriter().WriteWhole(*ReadAsset(changed)); };
        try {
            const Json defaults = Snapshot(*ReadAsset(Json::Object{{"type", type->Name()}}));
            ExpectEachEnumerationSavesAlone(*type, defaults, save, checked, faults);
        } catch (const std::exception& error) {
            faults.push_back(fmt::format("{}: {}", type->Name(), error.what()));
        }
    }
    // Without this the test would pass if no stored enumeration had been found.
    EXPECT_GT(checked, 0);
    EXPECT_THAT(faults, testing::IsEmpty());
}

} // namespace

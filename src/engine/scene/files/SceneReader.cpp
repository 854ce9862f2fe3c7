/*
 * Builds a tree of objects from JSON in two passes. `BuildChild` and `Apply` go down the document,
 * making objects and components and setting the objects' own members, while component settings are
 * queued in `mPending`. `ReadSettings` then reads the queue, when the paths in it can be followed.
 * `ReadSome` advances both passes by one step, and failures are gathered until its last step
 * throws them. `mOrigin` is where relative paths start and what failures name, so it has to be
 * moved along with the work.
 */
#include "engine/scene/files/SceneReader.h"

#include "engine/scene/Copier.h"
#include "engine/scene/ObjectPath.h"

#include <algorithm>

namespace Engine {

namespace {

/// Templates that each hold many copies of the next would otherwise fill the memory from a few small files.
constexpr std::size_t kMaxObjects = 1'000'000;

// Keys that `Apply` and `BuildChild` handle themselves. The others go to `ApplyMember`, which
// offers these as known names when a key is unknown.
const std::vector<std::string> kStructureKeys{"template", "overrides", "without", "components", "children"};

} // namespace

Entity* ObjectReader::Resolve(const Json& reference, const TypeInfo& wanted, AnyShared& owner) {
    // Assets, and anything read without a root, are not found by object path.
    if (wanted.IsA(TypeOf<Asset>()) || !mRoot)
        return AssetReader::Resolve(reference, wanted, owner);
    if (!reference.IsText()) {
        FailExpecting("the path of an object", reference);
        return nullptr;
    }
    const std::string path = reference.AsText();
    const ObjectPath::Result found = ObjectPath::Follow(path, *mOrigin, *mRoot);
    // The top only holds the roots, so a path that ends there counts as naming no object.
    if (!found.object || found.object->IsTop()) {
        Fail(found.object ? "the path \"" + path + "\" names no object" : found.problem);
        return nullptr;
    }
    if (&wanted == &TypeOf<Object>())
        return found.object;

    const bool isNamed = !found.component.empty();
    // A path that names a component picks that one; otherwise the object is asked for one of the
    // wanted type.
    Component* component =
        isNamed ? ObjectPath::FindComponent(*found.object, found.component, *this) : found.object->Get(wanted);
    if (component && component->GetType().IsA(wanted))
        return component;
    // A named component that was not found is left to `FindComponent`, which was given this
    // reader; failing here too would report it twice.
    if (component || !isNamed)
        Fail(fmt::format("\"{}\" leads to no {}", path, wanted.Name()));
    return nullptr;
}

std::string ObjectReader::Subject() const {
    const std::string file = AssetReader::Subject();
    const std::string place = mOrigin ? mOrigin->Path() : "";
    // "a.json" and "Root/Panel" give "a.json: Root/Panel"; when either is empty, the other stands
    // alone.
    return file.empty() || place.empty() ? file + place : file + ": " + place;
}

SceneReader::SceneReader(Content& content, std::string file, Json document, Object& top)
    : ObjectReader(content, std::move(file), &top, &top), mDocument(std::move(document)), mTop(top) {}

SceneReader::SceneReader(Scene& scene)
    : SceneReader(scene.Source(), scene.Path(), scene.Source().ReadJson(scene.Path()), scene.Top()) {
    CheckDocument();
    // `mRoots` is a view into `mDocument`, so the document must not be replaced while roots are
    // still to be read.
    if (Json* roots = mDocument.Find("objects"))
        mRoots = roots->MutableItems();
}

void SceneReader::ReadAtOnce(Scene& scene, std::vector<std::string>* problems) {
    // Starts with an empty document and leaves `mRoots` empty: the roots are built during parsing,
    // and `ReadAll` has only the settings left.
    SceneReader reader(scene.Source(), scene.Path(), Json(), scene.Top());
    reader.mKeepsProblems = problems != nullptr;
    // The parser lets go of each root once it is built.
    reader.mDocument =
        scene.Source().ReadJson(scene.Path(), "objects", [&](Json& root) { reader.BuildChild(root, reader.mTop); });
    reader.CheckDocument();
    reader.ReadAll();
    if (problems)
        *problems = reader.Problems();
}

void SceneReader::CheckDocument() {
    if (!mDocument["objects"].IsArray() || mDocument.Size() != 1)
        FailExpecting(R"(a scene, {"objects": […]})", mDocument);
}

Shared<Asset> SceneReader::ImportTemplate(const AssetFile& file) {
    const Shared<Template> result = MakeAsset<Template>();
    SceneReader reader(file.content, file.path, Json::Parse(AsText(file.Contents())), result->mObjects.Top());
    // The name has to be there before `BuildChild`, where `Apply` gives it to the root object. A
    // name in the file wins.
    if (reader.mDocument.IsObject() && !reader.mDocument.Has("name"))
        reader.mDocument.Set("name", Paths::Stem(file.path));
    reader.BuildChild(reader.mDocument, reader.mTop);
    // The root exists only now. From here on, paths in the settings that are not relative start at
    // it rather than at the top.
    reader.mRoot = &result->Root();
    reader.ReadAll();
    return result;
}

// All roots come before the first setting, and one more call ends the reading. With 2 roots and 3
// settings, calls 1 and 2 build, 3 to 5 read settings, and the 6th throws what was gathered or
// sets `mIsDone`.
void SceneReader::ReadSome() {
    if (mRootsRead < mRoots.size()) {
        Json& root = mRoots[mRootsRead++];
        BuildChild(root, mTop);
        // Lets go of this root's JSON at once; what the settings still need was moved to
        // `mPending`.
        root = Json();
        return;
    }
    if (mSettingsRead < mPending.size())
        return ReadSettings(mPending[mSettingsRead++]);
    if (!mKeepsProblems)
        ThrowIfFailed();
    mIsDone = true;
}

void SceneReader::ReadAll() {
    while (!mIsDone)
        ReadSome();
}

float SceneReader::Progress() const {
    const auto share = [](std::size_t done, std::size_t all) { return all > 0 ? float(done) / float(all) : 0; };
    // With 2 of 4 roots built this gives 0.35, and with all settings read 0.95; only the closing
    // step makes it 1. An empty list counts as 0, which also avoids dividing by zero.
    return mIsDone ? 1 : 0.7f * share(mRootsRead, mRoots.size()) + 0.25f * share(mSettingsRead, mPending.size());
}

void SceneReader::BuildChild(Json& json, Object& parent) {
    // Until the object exists, failures are reported at its parent.
    mOrigin = &parent;
    if (!json.IsObject())
        return FailExpecting("an object", json);
    Object* object = json.Has("template") ? CopyTemplate(json["template"], parent) : &parent.AttachChild("Object");
    // Without its template there is nothing to apply the rest to, so the whole branch is skipped.
    if (object)
        Apply(json, *object);
}

Object* SceneReader::CopyTemplate(const Json& path, Object& parent) {
    const Shared<Template> source = Load(path.AsText(), TypeOf<Template>()).As<Template>();
    if (!source)
        return nullptr;
    // Counts the objects of each copy before it is made. A template of 1,000 objects can be copied
    // 1,000 times; the next copy passes the limit. This throws at once, since going on would build
    // what the limit is there to prevent.
    if ((mObjectCount += source->Root().Subtree().size()) > kMaxObjects) {
        Fail(fmt::format("more than {} objects", kMaxObjects));
        ThrowIfFailed();
    }
    Object& copy = Copier().Copy(source->Root(), parent);
    // Only a template root without a name takes the asset's; `Apply` may still replace it with one
    // from the document.
    if (copy.Name().empty())
        copy.SetName(source->Name());
    return &copy;
}

void SceneReader::Apply(Json& json, Object& object) {
    mOrigin = &object;
    if (json["name"].IsText())
        object.SetName(json["name"].AsText());

    // Whatever names a component of the template is looked up before any comes or goes.
    std::vector<Component*> unwanted;
    for (const Json& selector : ListAt(json, "without"))
        unwanted.push_back(ObjectPath::FindComponent(object, selector.AsText(), *this));
    for (auto& [key, value] : json.MutableMembers())
        if (std::ranges::count(kStructureKeys, key) == 0)
            ApplyMember(key, value, object);
    // Settings queued for these components do no harm: their `Ref` is empty by the time
    // `ReadSettings` comes to them. A selector that found nothing left a null here.
    for (Component* component : unwanted)
        if (component)
            component->DestroyNow();

    for (Json& component : ListAt(json, "components"))
        AddComponent(component, object);
    object.AttachRequirements();
    // Applied before the children below are built, so the paths reach what the template brought,
    // not objects that this document adds.
    if (Json* overrides = json.Find("overrides"))
        ApplyOverrides(*overrides, object);
    // Overrides move `mOrigin` to their own targets, so it is set back for what follows.
    mOrigin = &object;
    const std::span<Json> children = ListAt(json, "children");
    object.mChildren.reserve(object.mChildren.size() + children.size());
    for (Json& child : children)
        BuildChild(child, object);
}

void SceneReader::ApplyOverrides(Json& overrides, Object& object) {
    if (!overrides.IsObject())
        return FailExpecting("an object of overrides by path", overrides);
    // All paths are followed before any change is made, because a change may rename or destroy an
    // object on a later path. A target destroyed in the meantime leaves its `Ref` empty and is
    // skipped.
    std::vector<Ref<Object>> targets;
    for (const auto& [path, json] : overrides.Members()) {
        const ObjectPath::Result found = ObjectPath::Follow(path, object, object);
        if (!found.object)
            Fail(found.problem);
        else if ((!json.IsObject() && !json.IsNull()) || json.Has("template") ||
                 (json.IsNull() && found.object == &object))
            FailExpecting("the changes to \"" + path + "\"", json);
        // An entry is added even for a failed path, so that `targets[i]` keeps matching the i-th
        // override.
        targets.emplace_back(found.object == &object && !json.IsObject() ? nullptr : found.object);
    }
    for (std::size_t i = 0; i < targets.size(); ++i) {
        Json& changes = overrides.MutableMembers()[i].second;
        if (targets[i] && changes.IsNull())
            targets[i]->DestroyNow();
        else if (targets[i])
            Apply(changes, *targets[i]);
    }
}

// "position" is the object's; "Label.text" and "Label": {…} are of a component that its template gave it.
void SceneReader::ApplyMember(std::string_view key, Json& value, Object& object) {
    const TypeInfo& type = TypeOf<Object>();
    // The object's own members are read at once; only settings of components wait for the
    // structure.
    if (type.FindMember(key))
        return type.ReadMember(&object, key, value, *this);
    const std::size_t dot = key.find('.');
    // "Label.text" sets the member "text" of "Label", with any kind of value. A key without a dot
    // can mean a component only if its value is an object.
    if (dot == std::string_view::npos && !value.IsObject()) {
        std::vector<std::string> known = type.MemberNames();
        known.insert(known.end(), kStructureKeys.begin(), kStructureKeys.end());
        return Fail(DescribeUnknown("member", key, known));
    }
    // The value is moved out only when the component was found. An empty member name stands for
    // all settings in the value.
    if (Component* component = ObjectPath::FindComponent(object, key.substr(0, dot), *this))
        mPending.push_back(
            {component, std::move(value), std::string(dot == std::string_view::npos ? "" : key.substr(dot + 1))});
}

void SceneReader::AddComponent(Json& json, Object& object) {
    const TypeInfo* type = ReadType(json, TypeOf<Component>());
    if (!type)
        return;
    // A type that allows one component per object reuses the one already there, so listing it
    // again changes its settings instead of adding a second.
    Component* existing = type->IsUnique() ? object.Get(*type) : nullptr;
    Component& component = existing ? *existing : object.AttachComponent(*type, object.Components().size());
    mPending.push_back({component, std::move(json), ""});
}

std::span<Json> SceneReader::ListAt(Json& json, std::string_view key) {
    Json* list = json.Find(key);
    // A value of the wrong kind is reported and then treated like a missing one, as an empty list.
    if (list && !list->IsArray())
        FailExpecting("a list of " + std::string(key), *list);
    return list ? list->MutableItems() : std::span<Json>();
}

void SceneReader::ReadSettings(const Pending& pending) {
    // The component may have been destroyed after its settings were queued, by "without" or by an
    // override.
    if (!pending.component)
        return;
    const TypeInfo& type = pending.component->GetType();
    mOrigin = &pending.component->GetObject();
    const Step step(*this, type.Name());
    // An exception becomes a failure at this component, so that the remaining settings are still
    // read and reported together.
    try {
        if (pending.member.empty())
            type.Read(InstanceOf(*pending.component), pending.json, *this);
        else
            type.ReadMember(InstanceOf(*pending.component), pending.member, pending.json, *this);
    } catch (const std::exception& error) {
        Fail(error.what());
    }
}

} // namespace Engine

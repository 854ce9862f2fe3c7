/*
 * Turns a scene into JSON that holds only differences: an object is compared with its template
 * counterpart, or with a new Object of the same name when it is not the root of a template's copy.
 * Write uses a fresh writer for each root, WriteObject picks what to compare with, and
 * WriteChanges walks both trees side by side. References are named by Refer relative to mOrigin,
 * so mOrigin has to be set before any settings are written.
 */
#include "engine/scene/files/SceneWriter.h"

#include "engine/base/Log.h"
#include "engine/scene/ObjectPath.h"
#include "engine/scene/Template.h"

#include <algorithm>

namespace Engine {

namespace {

void Merge(Json& into, const Json& members, const std::string& prefix = "") {
    for (const auto& [name, value] : members.Members())
        into.Set(prefix + name, value);
}

// The list is created together with its first item, so a list without items never shows up in the
// output.
void AppendTo(Json& json, std::string_view list, Json item) {
    (json.Has(list) ? *json.Find(list) : json.Set(list, {})).Append(std::move(item));
}

} // namespace

Json ObjectWriter::Refer(const Entity& target, const TypeInfo& declared) {
    if (dynamic_cast<const Asset*>(&target))
        return AssetWriter::Refer(target, declared);
    const auto* component = dynamic_cast<const Component*>(&target);
    // The static_cast is unchecked: whatever is neither an Asset nor a Component is taken to be an
    // Object.
    const Object& object = component ? component->GetObject() : static_cast<const Object&>(target);
    if (!object.GetScene())
        return {};
    if (mScene && object.GetScene() != mScene) {
        Log::Warning("A reference to {} of the scene {} is left out of the scene {}", object.Path(),
                     object.GetScene()->Name(), mScene->Name());
        return {};
    }

    std::string path = mOrigin && object.IsWithin(*mOrigin)
                           ? ObjectPath::Between(*mOrigin, object)
                           : "/" + ObjectPath::Between(object.GetScene()->Top(), object);
    // The path alone stands for what Get(declared) finds on the object. If that is another
    // component, say the first of two that fit the declared type, the selector after "@" tells
    // them apart.
    if (component && object.Get(declared) != component)
        path += "@" + ObjectPath::SelectorOf(*component);
    return path;
}

Json SceneWriter::Write(const Scene& scene) {
    Json objects = Json::Array();
    for (const Object* root : scene.Roots())
        objects.Append(SceneWriter(&scene).WriteObject(*root));
    return Json::Object{{"objects", std::move(objects)}};
}

void SceneWriter::Save(const Scene& scene, std::string file) {
    if (file.empty())
        file = Paths::Join(scene.Source().Files().Location(), scene.Path());
    // The whole text is built before Files::Write is called, so an exception while writing the
    // JSON leaves the file as it was.
    Files::Write(file, Write(scene).DumpIndented() + "\n");
}

Json SceneWriter::WriteObject(const Object& object) {
    Json json = Json::Object{{"name", object.Name()}};
    Json overrides;
    if (object.mTemplate && !object.mTemplate->Path().empty() && object.mOriginal == &object.mTemplate->Root()) {
        json.Set("template", object.mTemplate->Path());
        // A separate writer keeps the links of this copy apart from those of the objects around
        // it. They must be complete before WriteChanges, which compares components through them.
        SceneWriter instanceWriter(mScene);
        instanceWriter.LinkToOriginals(object);
        instanceWriter.WriteChanges(object, *object.mOriginal, "", json, overrides);
    } else {
        WriteChanges(object, Object(object.Name()), "", json, overrides);
    }
    if (!overrides.IsNull())
        json.Set("overrides", std::move(overrides));
    return json;
}

// Writes into `json` how `object` differs from `original`, and into `overrides`, under their paths in the template, how
// the objects below it differ from theirs. A child that came from elsewhere is written whole.
void SceneWriter::WriteChanges(const Object& object, const Object& original, const std::string& path, Json& json,
                               Json& overrides) {
    // The recursion below moves mOrigin on to the children and does not restore it, so this
    // object's own settings and components are written first.
    mOrigin = &object;
    Merge(json, TypeOf<Object>().Write(&object, &original, *this));
    WriteComponentChanges(object, original, json);

    std::vector<Object*> added = object.Children();
    for (const Object* originalChild : original.mChildren) {
        const std::string childPath = path + ObjectPath::Between(original, *originalChild);
        const auto copy =
            std::ranges::find_if(added, [&](const Object* child) { return child->mOriginal == originalChild; });
        if (copy == added.end()) {
            // A null under the child's path records that the copy no longer has this child, which
            // is why unchanged children must be left out below rather than written as null.
            overrides.Set(childPath, nullptr);
            continue;
        }
        Json changes;
        WriteChanges(**copy, *originalChild, childPath + "/", changes, overrides);
        if (!changes.IsNull())
            overrides.Set(childPath, std::move(changes));
        added.erase(copy);
    }
    // What is left in the list matched no child of the original. Each gets its own writer, and
    // with it its own origin, links and scratch template.
    for (const Object* child : added)
        AppendTo(json, "children", SceneWriter(mScene).WriteObject(*child));
}

void SceneWriter::WriteComponentChanges(const Object& object, const Object& original, Json& json) {
    std::vector<Component*> added = object.mComponents;
    for (const Component* model : original.mComponents) {
        const auto copy =
            std::ranges::find_if(added, [&](const Component* other) { return other->mOriginal == model; });
        if (copy == added.end()) {
            AppendTo(json, "without", ObjectPath::SelectorOf(*model));
            continue;
        }
        // The template's references must lead into this copy before the two can be compared.
        Component& untouched = Blank(model->GetType());
        CopySettings(untouched, *model, mLinks);
        // Names get the component's selector and a dot in front, so that equal setting names of
        // two components stay apart in the one JSON object.
        Merge(json, model->GetType().Write(InstanceOf(**copy), InstanceOf(untouched), *this),
              ObjectPath::SelectorOf(*model) + ".");
        added.erase(copy);
    }
    for (const Component* component : added)
        AppendTo(json, "components", WriteWhole(*component, &Blank(component->GetType())));
}

Component& SceneWriter::Blank(const TypeInfo& type) {
    // Each call attaches a new child, so blanks never share an object. They belong to mScratch and
    // stay valid as long as this writer.
    return mScratch.Root().AttachChild("Blank").AttachComponent(type, 0);
}

void SceneWriter::LinkToOriginals(const Object& root) {
    for (const Object* object : root.Subtree()) {
        if (object->mOriginal)
            mLinks.Link(*object->mOriginal, *object);
        for (const Component* component : object->mComponents)
            if (component->mOriginal)
                mLinks.Link(*component->mOriginal, *component);
    }
}

} // namespace Engine

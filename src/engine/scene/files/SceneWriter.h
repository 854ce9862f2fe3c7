#pragma once

#include "engine/assets/AssetReader.h"
#include "engine/scene/Copier.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace Engine {

/// Writes values with objects and components named by their paths: from `origin` for those below it, else from the
/// root of their scene.
class ObjectWriter : public AssetWriter {
public:
    explicit ObjectWriter(const Object* origin = nullptr) : mOrigin(origin) {}

    Json Refer(const Entity& target, const TypeInfo& declared) override;

protected:
    const Object* mOrigin;
    /// When set, objects of other scenes are written as none: a scene's file can name only its own objects.
    const Scene* mScene = nullptr;
};

/// Writes a scene as short as a person would: only what differs from the defaults, and for the copy of a template only
/// what differs from the template.
class SceneWriter : private ObjectWriter {
public:
    static Json Write(const Scene& scene);

    /// Replaces the scene's own file, or writes another. Throws `FileError`.
    static void Save(const Scene& scene, std::string file = "");

private:
    explicit SceneWriter(const Scene* scene) { mScene = scene; }

    Json WriteObject(const Object& object);
    void WriteChanges(const Object& object, const Object& original, const std::string& path, Json& json,
                      Json& overrides);
    void WriteComponentChanges(const Object& object, const Object& original, Json& json);
    void LinkToOriginals(const Object& root);
    /// A component with its defaults, to compare with. It has an object, because getters and setters may use theirs.
    Component& Blank(const TypeInfo& type);

    CopyLinks mLinks;
    Template mScratch;
};

} // namespace Engine

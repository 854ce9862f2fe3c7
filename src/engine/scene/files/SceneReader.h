#pragma once

#include "engine/assets/AssetReader.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace Engine {

/// Reads values in which objects and components are named by their paths.
class ObjectReader : public AssetReader {
public:
    /// Relative paths start at `origin`, the others at `root`.
    ObjectReader(Content& content, std::string file, const Object* root, const Object* origin)
        : AssetReader(content, std::move(file)), mRoot(root), mOrigin(origin) {}

    Entity* Resolve(const Json& reference, const TypeInfo& wanted, AnyShared& owner) override;

protected:
    std::string Subject() const override;

    const Object* mRoot;
    const Object* mOrigin;
};

/// Builds the sleeping objects of a scene or a template from its file: first all objects and components, then, when
/// every reference can be followed, the components' settings. Throws `ContentError` with all that it found wrong.
class SceneReader : private ObjectReader {
public:
    explicit SceneReader(Scene& scene);

    static Shared<Asset> ImportTemplate(const AssetFile& file);

    /// Reads one root object, or the settings of one component.
    void ReadSome();
    void ReadAll();
    bool IsDone() const { return mIsDone; }
    float Progress() const;

private:
    /// Settings that wait for the structure: all those of `json`, or the one `member`.
    struct Pending {
        Ref<Component> component;
        const Json* json;
        std::string_view member;
    };

    SceneReader(Content& content, std::string file, Json document, Object& top);

    void BuildChild(const Json& json, Object& parent);
    Object* CopyTemplate(const Json& path, Object& parent);
    void Apply(const Json& json, Object& object);
    void ApplyOverrides(const Json& overrides, Object& object);
    void ApplyMember(std::string_view key, const Json& value, Object& object);
    void AddComponent(const Json& json, Object& object);
    const Json::Array& ListAt(const Json& json, std::string_view key);
    void ReadSettings(const Pending& pending);

    Json mDocument;
    Object& mTop;
    std::span<const Json> mRoots;
    std::vector<Pending> mPending;
    std::size_t mRootsRead = 0;
    std::size_t mSettingsRead = 0;
    std::size_t mObjectCount = 0;
    bool mIsDone = false;
};

} // namespace Engine

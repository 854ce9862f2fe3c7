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
    /// Reads a whole scene at once, each root object as soon as its part of the file is parsed: a large scene is then
    /// built while what it was read from is still in the cache, and never all held as parsed.
    /// With `problems`, what is wrong goes there instead of being thrown, and the scene keeps what could be built: a
    /// tool can then list all that a half-made scene lacks. Only a file that is not JSON still throws.
    static void ReadAtOnce(Scene& scene, std::vector<std::string>* problems = nullptr);

    /// Reads one root object, or the settings of one component.
    void ReadSome();
    void ReadAll();
    bool IsDone() const { return mIsDone; }
    float Progress() const;

private:
    /// Settings that wait for the structure: all those of `json`, or the one `member`. They are moved out of the
    /// document, which lets each root's part of it go as soon as the root is built, while it is still in the cache.
    struct Pending {
        Ref<Component> component;
        Json json;
        std::string member;
    };

    SceneReader(Content& content, std::string file, Json document, Object& top);
    void CheckDocument();

    void BuildChild(Json& json, Object& parent);
    Object* CopyTemplate(const Json& path, Object& parent);
    void Apply(Json& json, Object& object);
    void ApplyOverrides(Json& overrides, Object& object);
    void ApplyMember(std::string_view key, Json& value, Object& object);
    void AddComponent(Json& json, Object& object);
    std::span<Json> ListAt(Json& json, std::string_view key);
    void ReadSettings(const Pending& pending);

    Json mDocument;
    Object& mTop;
    std::span<Json> mRoots;
    std::vector<Pending> mPending;
    std::size_t mRootsRead = 0;
    std::size_t mSettingsRead = 0;
    std::size_t mObjectCount = 0;
    bool mIsDone = false;
    bool mKeepsProblems = false;
};

} // namespace Engine

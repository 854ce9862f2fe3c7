#pragma once

#include "engine/base/Files.h"
#include "engine/reflect/Type.h"

namespace Engine {

class Content;

/// Data that scenes share: everyone who names the same file holds the same asset, through `Shared<T>`.
class Asset : public Entity, public std::enable_shared_from_this<Asset> {
public:
    using Family = Asset;

    /// Its file's name without the ending, or its key in a collection.
    const std::string& Name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }

    /// How content names it; empty for one that was made by code or written in place.
    const std::string& Path() const { return mPath; }
    /// The content that it came from, while that is open.
    Content* Source() const;

    std::string Address() const override { return mPath.empty() ? mName : mPath; }
    AnyShared Owner() override { return AnyShared(weak_from_this().lock()); }

    static void Describe(Type<Asset>& type);

protected:
    /// Runs once its settings are read and before anyone uses it; also in the authoring tools.
    virtual void OnLoaded() {}
    /// Whether it is kept, and with it its state, when nothing refers to it any more.
    virtual bool StaysLoaded() const { return false; }

private:
    friend class AssetCollection;
    friend class AssetReader;
    friend class Content;

    template <class T, class... Args>
    friend Shared<T> MakeAsset(Args&&... args);

    virtual void SetOrigin(Content& source, std::string path);

    std::string mName;
    std::string mPath;
    AnyRef mSource;
};

/// An asset made by code.
template <class T, class... Args>
Shared<T> MakeAsset(Args&&... args) {
    TypeOf<T>();
    const Shared<T> asset = std::make_shared<T>(std::forward<Args>(args)...);
    static_cast<Asset&>(*asset).OnLoaded();
    return asset;
}

/// A file that holds several assets, each of which content names as "FILE#KEY".
class AssetCollection : public Asset {
public:
    void AddPart(std::string key, Shared<Asset> part) { mParts.emplace_back(std::move(key), std::move(part)); }
    const std::vector<std::pair<std::string, Shared<Asset>>>& Parts() const { return mParts; }

private:
    void SetOrigin(Content& source, std::string path) override;

    std::vector<std::pair<std::string, Shared<Asset>>> mParts;
};

/// Any file, as it is.
class TextAsset : public Asset {
public:
    TextAsset() = default;
    explicit TextAsset(std::string text) : text(std::move(text)) {}

    std::string text;

    static void Describe(Type<TextAsset>& type);
};

} // namespace Engine

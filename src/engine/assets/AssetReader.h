#pragma once

#include "engine/assets/Content.h"

namespace Engine {

/// Reads a file of content, in which an asset is given by its path or written in place as `{"type": …}`.
class AssetReader : public Reader {
public:
    AssetReader(Content& content, std::string file) : mContent(content), mFile(std::move(file)) {}

    Entity* Resolve(const Json& reference, const TypeInfo& wanted, AnyShared& owner) override;

    /// An asset of the type that `json` names, with its defaults; empty after a failure.
    Shared<Asset> Create(const Json& json);
    void Fill(Asset& asset, const Json& json);

    Shared<Asset> CreateCollection(const Json& assets);
    void FillCollection(const AssetCollection& collection, const Json& assets);

    /// Empty after a failure. "#KEY" names a part of the present file.
    Shared<Asset> Load(const std::string& path, const TypeInfo& wanted);

    /// The creatable class that the key "type" names, which must be one of `family`; otherwise fails.
    const TypeInfo* ReadType(const Json& json, const TypeInfo& family);

protected:
    std::string Subject() const override { return mFile; }

private:
    Shared<Content> mContent;
    std::string mFile;
};

/// Writes what `AssetReader` reads.
class AssetWriter : public Writer {
public:
    bool IsAuthored() const override { return true; }
    Json Refer(const Entity& target, const TypeInfo& declared) override;

    /// `{"type": …}` with the settings that differ from the defaults, which are a new entity's unless given.
    Json WriteWhole(const Entity& entity, const Entity* defaults = nullptr);
};

/// Rewrites the file of a text, a data asset or the collection that it is in. Throws unless that lies in a folder.
void SaveAsset(const Asset& asset);

} // namespace Engine

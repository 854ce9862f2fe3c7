/*
 * Turns JSON into assets and assets back into JSON. Reading has two steps, creating an asset with
 * its defaults and then filling in its settings, so that a caller can register the asset in
 * between. Failures while reading collect in the reader, and the caller has to ask for them before
 * it uses the result. Writing stores what differs from a baseline, and saving puts a part back
 * into its collection's JSON.
 */
#include "engine/assets/AssetReader.h"

namespace Engine {

Entity* AssetReader::Resolve(const Json& reference, const TypeInfo& wanted, AnyShared& owner) {
    if (!wanted.IsA(TypeOf<Asset>())) {
        Fail("an asset cannot refer to a " + wanted.Name() + " of a scene");
        return nullptr;
    }
    Shared<Asset> asset;
    if (reference.IsText()) {
        asset = Load(reference.AsText(), wanted);
    } else if (const TypeInfo* type = ReadType(reference, wanted)) {
        asset = std::shared_ptr<Asset>(static_cast<Asset*>(type->Create().release()));
        Fill(*asset, reference);
    }
    // The caller gets a bare pointer, so `owner` has to hold the asset: nothing else does yet when
    // it was written in place.
    owner = asset;
    return asset.Get();
}

Shared<Asset> AssetReader::Create(const Json& json) {
    const TypeInfo* type = ReadType(json, TypeOf<Asset>());
    return std::shared_ptr<Asset>(type ? static_cast<Asset*>(type->Create().release()) : nullptr);
}

void AssetReader::Fill(Asset& asset, const Json& json) {
    // Counting from here skips `OnLoaded` only for problems met while reading this asset, not for
    // those that the file had before.
    const std::size_t known = Problems().size();
    asset.GetType().Read(InstanceOf(asset), json, *this);
    if (Problems().size() > known)
        return;
    try {
        asset.OnLoaded();
    } catch (const std::exception& error) {
        Fail(error.what());
    }
}

Shared<Asset> AssetReader::CreateCollection(const Json& assets) {
    if (!assets.IsObject())
        FailExpecting("an object of assets by name", assets);
    const Shared<AssetCollection> collection = MakeAsset<AssetCollection>();
    for (const auto& [key, json] : assets.Members()) {
        const Step step(*this, key);
        if (const Shared<Asset> part = Create(json)) {
            part->SetName(key);
            collection->AddPart(key, part);
        }
    }
    return collection;
}

void AssetReader::FillCollection(const AssetCollection& collection, const Json& assets) {
    for (const auto& [key, part] : collection.Parts()) {
        const Step step(*this, key);
        Fill(*part, assets[key]);
    }
}

Shared<Asset> AssetReader::Load(const std::string& path, const TypeInfo& wanted) {
    try {
        // Within "ui.json", "#button" becomes "ui.json#button".
        return mContent->Load(path.starts_with('#') ? mFile + path : path, wanted);
    } catch (const ContentError& error) {
        Fail(error.what());
        return nullptr;
    }
}

const TypeInfo* AssetReader::ReadType(const Json& json, const TypeInfo& family) {
    if (!json["type"].IsText()) {
        FailExpecting("an object with a \"type\"", json);
        return nullptr;
    }
    const TypeInfo* type = TypeInfo::Find(json["type"].AsText(), *this);
    if (!type || (type->IsA(family) && type->CanCreate()))
        return type;
    Fail(type->Name() + (type->IsA(family) ? " cannot be created by content" : " is not a " + family.Name()));
    return nullptr;
}

Json AssetWriter::Refer(const Entity& target, const TypeInfo&) {
    const auto& asset = dynamic_cast<const Asset&>(target);
    // Without a path there is nothing to refer to, so the asset is written in place.
    return asset.Path().empty() ? WriteWhole(asset) : Json(asset.Path());
}

Json AssetWriter::WriteWhole(const Entity& entity, const Entity* defaults) {
    const TypeInfo& type = entity.GetType();
    // Held in a local because `baseline` points into it until the settings are written.
    const std::unique_ptr<Entity> fresh = !defaults && type.CanCreate() ? type.Create() : nullptr;
    const Entity* baseline = fresh ? fresh.get() : defaults;
    const Json settings = type.Write(InstanceOf(entity), baseline ? InstanceOf(*baseline) : nullptr, *this);
    Json json = Json::Object{{"type", type.Name()}};
    for (const auto& [name, value] : settings.Members())
        json.Set(name, value);
    return json;
}

void SaveAsset(const Asset& asset) {
    // "ui.json#button" gives the file "ui.json" and the key "button"; without a mark, `substr`
    // takes the whole path.
    const std::size_t mark = asset.Path().find('#');
    const std::string file = asset.Path().substr(0, mark);
    // Only a text that is a whole file is written raw; one inside a collection is saved as JSON
    // like other parts.
    const auto* document = mark == std::string::npos ? dynamic_cast<const TextAsset*>(&asset) : nullptr;
    if (!asset.Source() || !Files::IsFolder(asset.Source()->Files().Location()) ||
        (!document && Paths::Ending(file) != ".json"))
        throw ContentError(asset.Address() + " has no file of its own to be saved to");
    if (document)
        return Files::Write(Paths::Join(asset.Source()->Files().Location(), file), document->text);

    Json json = AssetWriter().WriteWhole(asset);
    if (mark != std::string::npos) {
        // The other parts come from the file as stored, so unsaved changes to them are not written
        // along.
        Json collection = asset.Source()->ReadJson(file);
        collection.Set("assets", collection["assets"]).Set(asset.Path().substr(mark + 1), std::move(json));
        json = std::move(collection);
    }
    Files::Write(Paths::Join(asset.Source()->Files().Location(), file), json.DumpIndented() + "\n");
}

} // namespace Engine

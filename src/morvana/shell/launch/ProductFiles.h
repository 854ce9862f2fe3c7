#pragma once

#include "engine/scene/WiredEvent.h"
#include "engine/ui/text/Label.h"

#include <map>

// The components through which a product's scenes reach the plain files that its launch copied.
namespace Morvana {

/// Hands the path of one of the launched product's files to whatever is wired to it.
class MorvanaProductAssetLoader : public Engine::Component {
public:
    /// A bare file name.
    std::string mAssetName;
    Engine::WiredEvent<const std::string&> onAssetPathFound;

    /// The whole path of each file of the last launch, by its name.
    static std::map<std::string, std::string>& CurrentAssetDict();
    static std::optional<std::string> GetAssetPath(const std::string& name);
    std::optional<std::string> GetAssetPath() const { return GetAssetPath(mAssetName); }

    /// An unknown name raises nothing.
    void LoadAsset(const std::string& name);
    void LoadAsset() { LoadAsset(mAssetName); }

    static void Describe(Engine::Type<MorvanaProductAssetLoader>& type);
};

struct MorvanProductUiTextDocumentItem {
    std::string lang;
    std::string assetDocName;

    static void Describe(Engine::Type<MorvanProductUiTextDocumentItem>& type);
};

/// Shows a text file of the launched product in the user's language. Without that file the label stays as it is.
class MorvanProductUiTextDocument : public Engine::Component {
public:
    /// The first stands in for the languages that are missing.
    std::vector<MorvanProductUiTextDocumentItem> documents;
    Engine::Ref<Engine::Label> mText;

    static void Describe(Engine::Type<MorvanProductUiTextDocument>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void Refresh();
};

/// Where a loader of image-recognition databases would look. It has no behaviour of its own.
class MorvanProductVuforiaDatabaseLoadBehaviour : public Engine::Component {
public:
    bool useTemporalyCachePath = true;
    std::string addDatabasePath = "/QCAR/";

    static void Describe(Engine::Type<MorvanProductVuforiaDatabaseLoadBehaviour>& type);
};

} // namespace Morvana

#include "morvana/shell/launch/ProductFiles.h"

#include "engine/base/PerRun.h"
#include "engine/locale/Localization.h"
#include "engine/net/Url.h"
#include "morvana/toolbox/text/Languages.h"

using namespace Engine;

namespace Morvana {

namespace {

PerRun<std::map<std::string, std::string>> copiedFiles;

} // namespace

std::map<std::string, std::string>& MorvanaProductAssetLoader::CurrentAssetDict() {
    return *copiedFiles;
}

std::optional<std::string> MorvanaProductAssetLoader::GetAssetPath(const std::string& name) {
    const auto file = copiedFiles->find(name);
    return file == copiedFiles->end() ? std::nullopt : std::optional(file->second);
}

void MorvanaProductAssetLoader::LoadAsset(const std::string& name) {
    if (const std::optional<std::string> path = GetAssetPath(name))
        onAssetPathFound.Raise(*path);
}

void MorvanProductUiTextDocument::OnEnabled() {
    Localization::Get().changed.Add(this, &MorvanProductUiTextDocument::Refresh);
    Refresh();
}

void MorvanProductUiTextDocument::OnDisabled() {
    Localization::Get().changed.RemoveAll(this);
}

void MorvanProductUiTextDocument::Refresh() {
    if (!mText || documents.empty())
        return;
    const auto match =
        std::ranges::find_if(documents, [code = Localization::Get().CurrentCode()](const auto& document) {
            return LocalizationHelper::AreTheSameLanguageCode(document.lang, code);
        });
    const std::string& name = (match == documents.end() ? documents.front() : *match).assetDocName;
    if (const std::optional<std::string> path = MorvanaProductAssetLoader::GetAssetPath(name))
        mText->SetText(std::string(WithoutByteOrderMark(Files::ReadText(*path))));
}

void MorvanaProductAssetLoader::Describe(Type<MorvanaProductAssetLoader>& type) {
    type.Setting("mAssetName", &MorvanaProductAssetLoader::mAssetName)
        .Setting("onAssetPathFound", &MorvanaProductAssetLoader::onAssetPathFound)
        .Operation("LoadAsset", [](MorvanaProductAssetLoader& self) { self.LoadAsset(); })
        .Operation("LoadAsset", Overload<const std::string&>(&MorvanaProductAssetLoader::LoadAsset));
}

void MorvanProductUiTextDocumentItem::Describe(Type<MorvanProductUiTextDocumentItem>& type) {
    type.Setting("lang", &MorvanProductUiTextDocumentItem::lang)
        .Setting("assetDocName", &MorvanProductUiTextDocumentItem::assetDocName);
}

void MorvanProductUiTextDocument::Describe(Type<MorvanProductUiTextDocument>& type) {
    type.Setting("documents", &MorvanProductUiTextDocument::documents)
        .Setting("mText", &MorvanProductUiTextDocument::mText);
}

void MorvanProductVuforiaDatabaseLoadBehaviour::Describe(Type<MorvanProductVuforiaDatabaseLoadBehaviour>& type) {
    type.Setting("useTemporalyCachePath", &MorvanProductVuforiaDatabaseLoadBehaviour::useTemporalyCachePath)
        .Setting("addDatabasePath", &MorvanProductVuforiaDatabaseLoadBehaviour::addDatabasePath);
}

} // namespace Morvana

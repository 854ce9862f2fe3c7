/*
 * Ties the fields of three settings classes to the text keys under which content carries their
 * values. Each Describe function passes key and member pointer pairs to the type description it is
 * given, and the chained calls all add to that same description. No other logic runs here, so a
 * field without a Setting line is not bound by this code.
 */
#include "morvana/shell/catalogue/ProductSettings.h"

using namespace Engine;

namespace Morvana {

void MorvanProductDataAsset::Describe(Type<MorvanProductDataAsset>& type) {
    // The key is a string of its own: renaming the member leaves it alone, while changing it
    // breaks the match with content that carries the old key.
    type.Setting("titre", &MorvanProductDataAsset::titre)
        .Setting("imagePath", &MorvanProductDataAsset::imagePath)
        .Setting("showDescription", &MorvanProductDataAsset::showDescription)
        .Setting("description", &MorvanProductDataAsset::description)
        .Setting("sceneName", &MorvanProductDataAsset::sceneName)
        .Setting("childrenFolderPath", &MorvanProductDataAsset::childrenFolderPath);
}

void MorvanProductLocalizationUpdate::Describe(Type<MorvanProductLocalizationUpdate>& type) {
    type.Setting("updateFromWeb", &MorvanProductLocalizationUpdate::updateFromWeb)
        .Setting("cacheFactory", &MorvanProductLocalizationUpdate::cacheFactory)
        .Setting("serverFile", &MorvanProductLocalizationUpdate::serverFile)
        .Setting("assetFileName", &MorvanProductLocalizationUpdate::assetFileName)
        .Setting("targetSource", &MorvanProductLocalizationUpdate::targetSource);
}

void TestResources::Describe(Type<TestResources>& type) {
    type.Setting("myField", &TestResources::myField)
        .Setting("testResource", &TestResources::testResource)
        .Setting("testResourceFolder", &TestResources::testResourceFolder)
        .Setting("testResourceImage", &TestResources::testResourceImage)
        .Setting("title", &TestResources::title);
}

} // namespace Morvana

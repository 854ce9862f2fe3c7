// The catalogue that the product server sends, and the list of installed products that is written from its records.

#include "fuzz/Fuzzing.h"
#include "morvana/shell/catalogue/CatalogueData.h"
#include "morvana/toolbox/io/XmlTools.h"

using namespace Morvana;

namespace {

void Use(const MorvanProductDataCategory& item) {
    static_cast<void>(item.GetIdString());
    static_cast<void>(item.GetImagePath());
    static_cast<void>(item.title.GetText("fr"));
}

void Use(const MorvanProductDataProduct& product) {
    Use(static_cast<const MorvanProductDataCategory&>(product));
    static_cast<void>(product.descriptions.GetText(std::nullopt));
    for (int index = -1; index <= product.GetAssetCount(); ++index) {
        static_cast<void>(product.GetAssetPath(index));
        static_cast<void>(product.GetAssetType(index));
    }
    static_cast<void>(product.GetAllAssetsPath());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzzing::Environment::Get();
    const auto catalogue = XmlTools::DeserializeString<MorvanProductApplication>(Fuzzing::AsText(data, size));
    if (!catalogue)
        return 0;
    for (const CatalogueItem& category : catalogue->categories)
        Use(*category);
    for (const Product& product : catalogue->products)
        Use(*product);

    // An installed product's record must read back at the next start, or the product is lost.
    const std::string saved = XmlTools::Serialize(SavedProductList{catalogue->products});
    const auto reread = XmlTools::DeserializeString<SavedProductList>(saved);
    if (!reread || reread->products.size() != catalogue->products.size())
        Fuzzing::Fail("The list of installed products does not read back:\n" + saved);
    if (XmlTools::Serialize(*reread) != saved)
        Fuzzing::Fail("The list of installed products changes when read back:\n" + saved);
    return 0;
}

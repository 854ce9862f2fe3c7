/*
 * Turns a service address and its parameters into text, compares two such addresses, and derives a
 * copy with hashed values. GetForm supplies the fields that the full text is encoded from.
 */
#include "morvana/cache/WebServiceItemUrl.h"

#include "engine/net/Url.h"
#include "morvana/toolbox/io/CrytographyTools.h"

using namespace Engine;

namespace Morvana {

std::string WebServiceItemUrlField::ConvertToString() const {
    const WebField field{mFieldName, mFieldValue};
    return EncodeForm({&field, 1});
}

bool WebServiceItemUrl::IsEqual(const WebServiceItemUrl& other) const {
    // Repeated parameters count: a, a, b does not match a, b, b.
    return mUrl == other.mUrl && std::ranges::is_permutation(mUrlParameters, other.mUrlParameters);
}

std::string WebServiceItemUrl::ConvertToString() const {
    return mUrl + "?" + EncodeForm(GetForm());
}

std::vector<WebField> WebServiceItemUrl::GetForm() const {
    std::vector<WebField> form;
    for (const auto& [name, value] : mUrlParameters)
        form.push_back({name, value});
    return form;
}

WebServiceItemUrl WebServiceItemUrl::Digested() const {
    // Works on a copy, so the address and the parameter names stay readable and the original keeps
    // its values.
    WebServiceItemUrl digested = *this;
    for (auto& [name, value] : digested.mUrlParameters)
        value = CrytographyTools::GetHashString(CrytographyTools::HashAlgorithm::Sha256, value);
    return digested;
}

} // namespace Morvana

/*
 * Resolves a literal or a term to the text to show, and reads and writes both in short JSON forms.
 * The overload with parameters builds on the plain one, so translation comes first and the names
 * are filled in afterwards. What WriteTo shortens, ReadFrom expands again.
 */
#include "morvana/toolbox/text/LocalizedString.h"

#include "engine/locale/Localization.h"

using namespace Engine;

namespace Morvana {

LocalizedString LocalizedString::Term(std::string term) {
    LocalizedString text(std::move(term));
    text.mUseLocalization = true;
    return text;
}

std::string LocalizedString::ToString() const {
    return mUseLocalization ? Localization::Get().Translate(mData) : mData;
}

std::string LocalizedString::ToString(const std::map<std::string, std::string>& customLocalizeParameters) const {
    return Localization::Get().ApplyParameters(ToString(), [&](std::string_view name) {
        const auto found = customLocalizeParameters.find(std::string(name));
        return found == customLocalizeParameters.end() ? std::nullopt : std::optional(found->second);
    });
}

void LocalizedString::ReadFrom(const Json& json, Reader& reader) {
    // Set before the fields are read, so that an object in the long form, which has no "term" key,
    // can still turn it on by its own mUseLocalization entry.
    mUseLocalization = json.Has("term");
    if (json.IsObject())
        TypeOf<LocalizedString>().Read(this, json, reader);
    else
        ReadValue(json, mData, reader);
}

Json LocalizedString::WriteTo(Writer& writer) const {
    const LocalizedString blank;
    const Json changed = TypeOf<LocalizedString>().Write(this, &blank, writer);
    // The short forms hold only the text and the term flag. A term with mRTL_MaxLineLength 40
    // differs from the blank in three fields, 3 > 2, and keeps the long form; the literal "Hi"
    // differs in one, 1 > 1 fails, and it becomes a plain string.
    if (changed.Size() > std::size_t(!mData.empty() + mUseLocalization))
        return changed;
    return mUseLocalization ? Json(Json::Object{{"term", mData}}) : Json(mData);
}

void LocalizedString::Describe(Type<LocalizedString>& type) {
    type.Setting("mData", &LocalizedString::mData)
        .Formerly("term")
        .Setting("mUseLocalization", &LocalizedString::mUseLocalization)
        .Setting("mRTL_IgnoreArabicFix", &LocalizedString::mRTL_IgnoreArabicFix)
        .Setting("mRTL_MaxLineLength", &LocalizedString::mRTL_MaxLineLength)
        .Setting("mRTL_ConvertNumbers", &LocalizedString::mRTL_ConvertNumbers)
        .Setting("m_DontLocalizeParameters", &LocalizedString::m_DontLocalizeParameters);
}

} // namespace Morvana

/*
 * Connects buttons to the first link found in a text. WireFirstLink does the search and adds the
 * click handler; the two components differ in where the text comes from and when they call it.
 * ContactGenerator does so once at creation from a text asset, PartnerGenerator the first time it
 * is enabled, from the label of each partner.
 */
#include "morvana/render/links/ContactLinks.h"

#include "engine/reflect/Type.h"
#include "morvana/toolbox/text/RegexUtilities.h"

using namespace Engine;

namespace Morvana {

bool WireFirstLink(Button& button, OpenWebLink& opener, std::string_view text) {
    std::string url;
    // Sites win over mail addresses wherever they stand in the text, as mails are searched only
    // when no site was found.
    if (const std::vector<std::string> sites = RegexUtilities::ExtractSites(text); !sites.empty()) {
        Log::Info("URL trouvé : {}", sites.front());
        url = sites.front();
    } else if (const std::vector<std::string> mails = RegexUtilities::ExtractMails(text); !mails.empty()) {
        Log::Info("MAIL trouvé : {}", mails.front());
        // The scheme makes the system treat the address as a mail recipient; a site is passed on
        // just as it was extracted.
        url = "mailto:" + mails.front();
    } else {
        return false;
    }
    // The handler owns a copy of the url, so it depends neither on the text nor on later edits to
    // it. The opener is held as a Ref and checked at each click.
    button.onClick.Add(&opener, [opener = Ref(&opener), url] {
        if (opener)
            opener->OpenCustomUrlInExternal(url);
    });
    return true;
}

void ContactGenerator::OnCreated() {
    if (!contactTextAsset)
        return;
    Button* button = Get<Button>();
    OpenWebLink* opener = Get<OpenWebLink>();
    const std::string& text = contactTextAsset->text;
    if (text.empty())
        return Log::Warning("[ContactGenerator] Le fichier est vide ou n'est pas en UTF8 ! ({})", Address());
    // The result is dropped: a text without any link leaves the button as it was, with no message.
    if (button && opener)
        WireFirstLink(*button, *opener, text);
}

void ContactGenerator::Describe(Type<ContactGenerator>& type) {
    type.Setting("contactTextAsset", &ContactGenerator::contactTextAsset);
}

void PartnerGenerator::OnEnabled() {
    // Each button carries one handler, however often the partners come back.
    if (std::exchange(mWired, true))
        return;
    for (const PartnerData& partner : partnerDatas) {
        if (!partner.partnerGo || partner.label.empty())
            continue;
        Button* button = partner.partnerGo->GetInChildren<Button>();
        OpenWebLink* opener = partner.partnerGo->GetInChildren<OpenWebLink>();
        if (button && opener)
            WireFirstLink(*button, *opener, partner.label);
    }
}

void PartnerGenerator::PartnerData::Describe(Type<PartnerData>& type) {
    type.Setting("sprite", &PartnerData::sprite)
        .Setting("label", &PartnerData::label)
        .Setting("partnerGo", &PartnerData::partnerGo);
}

void PartnerGenerator::Describe(Type<PartnerGenerator>& type) {
    type.Setting("partnerDatas", &PartnerGenerator::partnerDatas)
        .Setting("partnerFolderPath", &PartnerGenerator::partnerFolderPath)
        .Setting("partnerBlueprint", &PartnerGenerator::partnerBlueprint)
        .Setting("siblingIndex", &PartnerGenerator::siblingIndex);
}

} // namespace Morvana

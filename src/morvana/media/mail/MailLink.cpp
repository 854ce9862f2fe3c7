/*
 * Builds a mailto address from the component's settings and hands it to the web link plugin,
 * afresh for each SendMail. Empty fields are left out, and the subject and body can pass through
 * localisation before they are encoded.
 */
#include "morvana/media/mail/MailLink.h"

#include "engine/base/text/Text.h"
#include "engine/reflect/Type.h"
#include "morvana/plugins/link/MorvanaWebLinkPlugin.h"
#include "morvana/toolbox/text/LocalizedString.h"

using namespace Engine;

namespace Morvana {

std::string MailLink::BuildUrl() const {
    std::string url = "mailto:" + Text::Join(adresses, ",") + "?";
    bool written = false;
    const auto add = [&](std::string_view name, const std::string& value) {
        url += fmt::format("{}{}={}", written ? "&" : "", name, value);
        written = true;
    };
    if (!cc.empty())
        add("cc", Text::Join(cc, ","));
    if (!cci.empty())
        add("bcc", Text::Join(cci, ","));
    // Every character but the unreserved ones is encoded, so that "&" or "=" in a text cannot end it or add a field.
    for (const auto& [name, text] : {std::pair("subject", &subject), std::pair("body", &body)}) {
        // Translation comes before the empty test and the encoding, so a term whose translation is
        // empty adds no field, and "A & B" is written as "A%20%26%20B".
        const std::string shown = useTranslation ? LocalizedString::Term(*text).ToString() : *text;
        if (!shown.empty())
            add(name, Text::EscapeUriComponent(shown));
    }
    return url;
}

void MailLink::SendMail() {
    MorvanaWebLinkPlugin::Implementation()->Open(BuildUrl());
}

void MailLink::Describe(Type<MailLink>& type) {
    type.Setting("adresses", &MailLink::adresses)
        .Setting("cc", &MailLink::cc)
        .Setting("cci", &MailLink::cci)
        .Setting("subject", &MailLink::subject)
        .Setting("body", &MailLink::body)
        .Setting("useTranslation", &MailLink::useTranslation)
        .Operation("SendMail", &MailLink::SendMail);
}

} // namespace Morvana

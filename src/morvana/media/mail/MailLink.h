#pragma once

#include "engine/scene/Component.h"

namespace Morvana {

/// Opens the user's mail application with a prepared message, through a mailto address.
class MailLink : public Engine::Component {
public:
    std::vector<std::string> adresses;
    std::vector<std::string> cc;
    std::vector<std::string> cci;
    std::string subject;
    std::string body;
    /// The subject and the body are localisation terms.
    bool useTranslation = false;

    /// "mailto:a@b.fr?cc=...&bcc=...&subject=...&body=...", the subject and the body percent-encoded.
    std::string BuildUrl() const;
    void SendMail();

    static void Describe(Engine::Type<MailLink>& type);
};

} // namespace Morvana

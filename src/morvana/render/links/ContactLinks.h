#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/ui/widgets/Button.h"
#include "morvana/data/Variables.h"
#include "morvana/plugins/link/OpenWebLink.h"

namespace Morvana {

/// Makes a click of a button open the first web address of a text, else its first e-mail address. False when the
/// text holds neither.
bool WireFirstLink(Engine::Button& button, OpenWebLink& opener, std::string_view text);

/// Wires the button of its object from the authors' contact text.
class ContactGenerator : public Engine::Component {
public:
    Engine::Shared<Engine::TextAsset> contactTextAsset;

    static void Describe(Engine::Type<ContactGenerator>& type);

private:
    void OnCreated() override;
};

/// Wires each partner's button from the partner's label.
class PartnerGenerator : public Engine::Component {
public:
    struct PartnerData {
        Engine::Shared<Engine::Sprite> sprite;
        std::string label;
        /// Carries, or holds, a button and an `OpenWebLink`.
        Engine::Ref<Engine::Object> partnerGo;

        static void Describe(Engine::Type<PartnerData>& type);
    };

    std::vector<PartnerData> partnerDatas;
    Engine::Shared<StringVariable> partnerFolderPath;
    Engine::Prototype<> partnerBlueprint;
    int siblingIndex = 0;

    static void Describe(Engine::Type<PartnerGenerator>& type);

private:
    void OnEnabled() override;

    bool mWired = false;
};

} // namespace Morvana

/*
 * Checks how addresses in free text become button actions. A generator reads its text when its
 * object is activated, picks out one address, logs it and wires the button, and a click then
 * leaves the address in openedUrls. Objects are therefore built inactive, filled and only then
 * switched on.
 */
#include "morvana/render/links/ContactLinks.h"

#include "morvana/plugins/link/MorvanaWebLinkPlugin.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Morvana;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct ContactLinksTest : Testing::EngineTest {
    ContactLinksTest() {
        MorvanaWebLinkEngine::AutoRegister();
        // Drops whatever has been logged so far, so tests read only their own messages.
        TakeInfos();
    }

    /// A button with its opener.
    static Object& LinkButton(std::string name, Object* parent = nullptr) {
        Object& object = Object::Create(std::move(name), parent);
        object.Add<Button>();
        object.Add<OpenWebLink>();
        return object;
    }

    void Contact(std::string text) {
        Object& object = LinkButton("Contact");
        object.SetActive(false);
        object.Add<ContactGenerator>().contactTextAsset = MakeAsset<TextAsset>(std::move(text));
        object.SetActive(true);
    }
};

TEST_F(ContactLinksTest, ContactWiresTheFirstWebAddressBeforeAnyMail) {
    // In the first text the mail stands before two web addresses, yet the first web address wins.
    // In the second the comma after the mail is not taken as part of it.
    const struct {
        std::string text;
        std::vector<std::string> opened;
        std::string logged;
    } cases[] = {
        {"Write to sales@residence.fr or see https://residence.fr/contact and https://other.fr",
         {"https://residence.fr/contact"},
         "URL trouvé : https://residence.fr/contact"},
        {"Bureau de vente : ventes@residence.fr, 06 12 34 56 78",
         {"mailto:ventes@residence.fr"},
         "MAIL trouvé : ventes@residence.fr"},
        {"Call us", {}, ""},
    };
    for (const auto& [text, opened, logged] : cases) {
        // Without this, addresses from earlier rounds would hide that "Call us" opens nothing.
        openedUrls.clear();
        Contact(text);
        ObjectAt("/Contact").Get<Button>()->Click();
        EXPECT_EQ(openedUrls, opened) << text;
        const std::vector<std::string> infos = TakeInfos();
        if (!logged.empty()) {
            EXPECT_THAT(infos, Contains(logged));
        }
        // Removed at once, because the next round creates another object of this name and looks it
        // up by path.
        ObjectAt("/Contact").DestroyNow();
    }

    Contact("");
    EXPECT_THAT(TakeWarnings(), ElementsAre(testing::HasSubstr("Le fichier est vide ou n'est pas en UTF8 !")));
}

TEST_F(ContactLinksTest, PartnersAreWiredOnceFromTheirLabels) {
    Object& root = Object::Create("Partners");
    root.SetActive(false);
    // This partner is the parent of its button, while the other two are buttons themselves. Both
    // forms have to be wired.
    Object& architect = Object::Create("Architect", &root);
    LinkButton("Button", &architect);
    LinkButton("Bank", &root);
    LinkButton("Agency", &root);
    root.Add<PartnerGenerator>().partnerDatas = {
        {.label = "Atelier Morel, https://atelier-morel.fr", .partnerGo = architect},
        {.label = "Banque du Port : contact@banque-port.fr (agence)", .partnerGo = ObjectAt("/Partners/Bank")},
        {.label = "Agence sans adresse", .partnerGo = ObjectAt("/Partners/Agency")},
    };
    root.SetActive(true);
    // The second activation must not wire the buttons again, or each click would open its address
    // twice.
    root.SetActive(false);
    root.SetActive(true);

    ObjectAt("/Partners/Architect/Button").Get<Button>()->Click();
    ObjectAt("/Partners/Bank").Get<Button>()->Click();
    // A label without an address leaves its button without effect, and no warning is given.
    ObjectAt("/Partners/Agency").Get<Button>()->Click();
    EXPECT_THAT(openedUrls, ElementsAre("https://atelier-morel.fr", "mailto:contact@banque-port.fr"));
    EXPECT_THAT(TakeInfos(),
                ElementsAre("URL trouvé : https://atelier-morel.fr", "MAIL trouvé : contact@banque-port.fr"));
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

} // namespace

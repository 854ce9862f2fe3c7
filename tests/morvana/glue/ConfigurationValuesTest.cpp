/*
 * Checks that ConfigurationValues copies entries of the device's JSON configuration into variables
 * and component members as it is spawned. The configuration must therefore be in place before the
 * Spawn.
 */
#include "morvana/glue/ConfigurationValues.h"

#include "engine/device/Device.h"
#include "engine/ui/text/Label.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Morvana;

namespace {

struct ConfigurationValuesTest : Testing::EngineTest {};

TEST_F(ConfigurationValuesTest, CopiesTheValuesThatTheConfigurationHas) {
    Device::Current().configuration = Json::Parse(
        R"({ "mail": { "server": "smtp.example.com", "port": 587 }, "servers": { "Products": "http://host/" } })");
    Object& link = Object::Create("Link");
    link.Add<Label>();
    const auto server = MakeAsset<StringVariable>();
    const auto port = MakeAsset<IntVariable>();
    const auto office = MakeAsset<StringVariable>();
    // Starts with a text of its own, so that an untouched variable can be told from an emptied
    // one.
    office->Set(std::string("kept"));
    const auto brochure = MakeAsset<StringVariable>();
    const auto unknown = MakeAsset<StringVariable>();
    Spawn<ConfigurationValues>([&](ConfigurationValues& values) {
        values.texts = {{"mail.server", server},
                        {"mail.salesOffice", office},
                        {"mail.server.deeper", office},
                        {"servers.Products", brochure, "ID_0010/Brochure.pdf"},
                        {"servers.Missing", unknown, "Brochure.pdf"}};
        values.numbers = {{"mail.port", port}};
        values.members = {{.key = "mail.server", .target = link, .member = "Label.text"}};
    });
    EXPECT_EQ(server->Text(), "smtp.example.com");
    EXPECT_EQ(port->Value(), 587);
    EXPECT_EQ(office->Text(), "kept");
    EXPECT_EQ(brochure->Text(), "http://host/ID_0010/Brochure.pdf");
    // A missing server leaves its variable, not a bare path.
    EXPECT_EQ(unknown->Text(), "");
    EXPECT_EQ(link.Get<Label>()->Text(), "smtp.example.com");
}

} // namespace

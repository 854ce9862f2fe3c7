#include "morvana/glue/ConfigurationValues.h"

#include "engine/device/Device.h"
#include "engine/ui/text/Label.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Morvana;

namespace {

struct ConfigurationValuesTest : Testing::EngineTest {};

TEST_F(ConfigurationValuesTest, CopiesTheValuesThatTheConfigurationHas) {
    Device::Current().configuration = Json::Parse(R"({ "mail": { "server": "smtp.example.com", "port": 587 } })");
    Object& link = Object::Create("Link");
    link.Add<Label>();
    const auto server = MakeAsset<StringVariable>();
    const auto port = MakeAsset<IntVariable>();
    const auto office = MakeAsset<StringVariable>();
    office->Set(std::string("kept"));
    Spawn<ConfigurationValues>([&](ConfigurationValues& values) {
        values.texts = {{"mail.server", server}, {"mail.salesOffice", office}, {"mail.server.deeper", office}};
        values.numbers = {{"mail.port", port}};
        values.members = {{.key = "mail.server", .target = link, .member = "Label.text"}};
    });
    EXPECT_EQ(server->Text(), "smtp.example.com");
    EXPECT_EQ(port->Value(), 587);
    EXPECT_EQ(office->Text(), "kept");
    EXPECT_EQ(link.Get<Label>()->Text(), "smtp.example.com");
}

} // namespace

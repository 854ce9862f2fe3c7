#include "morvana/glue/ConfigurationValues.h"

#include "engine/base/text/Text.h"
#include "engine/device/Device.h"
#include "engine/reflect/Type.h"
#include "engine/scene/files/ByName.h"

using namespace Engine;

namespace Morvana {

namespace {

const Json* Find(std::string_view key) {
    const Json* value = &Device::Current().configuration;
    for (const std::string& name : Text::Split(key, "."))
        if (!value->IsObject() || !(value = value->Find(name)))
            return nullptr;
    return value->IsNull() ? nullptr : value;
}

} // namespace

void ConfigurationValues::OnCreated() {
    for (const Text& text : texts)
        if (const Json* value = Find(text.key); value && text.variable)
            text.variable->Set(value->AsText() + text.append);
    for (const Number& number : numbers)
        if (const Json* value = Find(number.key); value && number.variable)
            number.variable->Set(value->AsInt());
    for (const Member& member : members) {
        const Json* value = Find(member.key);
        if (!value || !member.target)
            continue;
        const Json given = member.asList ? Json(Json::Array{*value}) : *value;
        Guarded([&] { ByName::Set(*member.target, member.member, given); });
    }
}

void ConfigurationValues::Text::Describe(Type<Text>& type) {
    type.Setting("key", &Text::key).Setting("variable", &Text::variable).Setting("append", &Text::append);
}

void ConfigurationValues::Number::Describe(Type<Number>& type) {
    type.Setting("key", &Number::key).Setting("variable", &Number::variable);
}

void ConfigurationValues::Member::Describe(Type<Member>& type) {
    type.Setting("key", &Member::key)
        .Setting("target", &Member::target)
        .Setting("member", &Member::member)
        .Setting("asList", &Member::asList);
}

void ConfigurationValues::Describe(Type<ConfigurationValues>& type) {
    type.Setting("texts", &ConfigurationValues::texts)
        .Setting("numbers", &ConfigurationValues::numbers)
        .Setting("members", &ConfigurationValues::members);
}

} // namespace Morvana

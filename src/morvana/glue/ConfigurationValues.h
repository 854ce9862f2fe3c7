#pragma once

#include "engine/scene/Component.h"
#include "morvana/data/Variables.h"

namespace Morvana {

/// Copies values of the deployment's configuration into variables when it wakes, so that content need name no
/// address or secret. A key is a path of names separated by dots ("mail.server"); a missing one leaves its variable.
class ConfigurationValues : public Engine::Component {
public:
    struct Text {
        std::string key;
        Engine::Shared<StringVariable> variable;

        static void Describe(Engine::Type<Text>& type);
    };

    struct Number {
        std::string key;
        Engine::Shared<IntVariable> variable;

        static void Describe(Engine::Type<Number>& type);
    };

    std::vector<Text> texts;
    std::vector<Number> numbers;

    static void Describe(Engine::Type<ConfigurationValues>& type);

private:
    void OnCreated() override;
};

} // namespace Morvana

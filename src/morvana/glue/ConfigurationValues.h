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
        /// Put after the value, as the path of one file below a configured server's address.
        std::string append;

        static void Describe(Engine::Type<Text>& type);
    };

    struct Number {
        std::string key;
        Engine::Shared<IntVariable> variable;

        static void Describe(Engine::Type<Number>& type);
    };

    /// A setting of a component, by its "Type.member" name.
    struct Member {
        std::string key;
        Engine::Ref<Engine::Object> target;
        std::string member;
        /// The value goes into a list of its own.
        bool asList = false;

        static void Describe(Engine::Type<Member>& type);
    };

    std::vector<Text> texts;
    std::vector<Number> numbers;
    std::vector<Member> members;

    static void Describe(Engine::Type<ConfigurationValues>& type);

private:
    void OnCreated() override;
};

} // namespace Morvana

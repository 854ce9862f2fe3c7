#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// Keeps the label of its object at the translation of a term. A term that is missing is shown as it stands.
class LocalizedText : public Component {
public:
    const std::string& Term() const { return mTerm; }
    /// With an empty term the label is left alone.
    void SetTerm(std::string term);
    /// Writes the label now, also while this is disabled.
    void Localize();

    static void Describe(Type<LocalizedText>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    std::string mTerm;
};

/// Gives values to the "{[NAME]}" parameters of the localised texts on and below its object.
class LocalizedParameters : public Component {
public:
    struct Parameter {
        std::string name;
        std::string value;

        static void Describe(Type<Parameter>& type);
    };

    std::vector<Parameter> parameters;

    /// The value given by the nearest holder on or above the object.
    static std::optional<std::string> ValueFor(const Object& object, std::string_view name);
    /// Also localises the texts again.
    void Set(const std::string& name, std::string value);

    static void Describe(Type<LocalizedParameters>& type);
};

} // namespace Engine

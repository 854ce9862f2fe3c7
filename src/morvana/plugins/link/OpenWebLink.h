#pragma once

#include "engine/scene/Component.h"
#include "morvana/data/Variables.h"

namespace Morvana {

/// Lets a button open an address outside the application.
class OpenWebLink : public Engine::Component {
public:
    std::string mUrl;
    /// Takes the place of `mUrl` unless it is empty.
    Engine::Shared<StringVariable> mUrlVariable;

    void OpenUrlInExternal();
    void OpenCustomUrlInExternal(const std::string& customUrl);

    static void Describe(Engine::Type<OpenWebLink>& type);
};

} // namespace Morvana

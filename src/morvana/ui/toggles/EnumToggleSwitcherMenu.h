#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/text/Label.h"
#include "morvana/data/EnumVariable.h"
#include "morvana/data/Variables.h"

namespace Morvana {

/// Builds one toggle for each key of an enumeration; choosing a toggle writes its key to a variable.
class EnumToggleSwitcherMenu : public Engine::Component {
public:
    /// Must hold a `ToggleEnumBinding`.
    Engine::Prototype<> blueprint;
    Engine::Ref<Engine::Object> parent;
    Engine::Shared<EnumVariable> enumVariable;
    Engine::Shared<StringVariable> currentVariable;
    /// Whether each entry's label shows its key, and whether that is a term.
    bool autobindText = true;
    bool translateText = true;

    void Populate();
    void Refresh() { Populate(); }
    void Clear();

    static void Describe(Engine::Type<EnumToggleSwitcherMenu>& type);

private:
    void OnEnabled() override { Populate(); }
    void OnDisabled() override { Clear(); }

    void SetUp(Engine::Object& entry, const std::string& key) const;
    void Caption(Engine::Label& label, const std::string& key) const;

    std::vector<Engine::Ref<Engine::Object>> mEntries;
};

} // namespace Morvana

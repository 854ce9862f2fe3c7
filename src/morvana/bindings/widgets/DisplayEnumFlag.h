#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/widgets/Toggle.h"
#include "morvana/data/EnumVariable.h"

namespace Morvana {

/// Edits a selection of an enumeration's keys through a list of toggles, one for each key.
class DisplayEnumFlag : public Engine::Component {
public:
    /// One row, with a toggle and a label.
    Engine::Prototype<> itemModel;
    /// Called after the user changed the selection.
    std::function<void()> onChange;

    const std::shared_ptr<EnumFlag>& Flag() const { return mFlag; }
    /// Rebuilds the list, unless it is the flag already shown.
    void SetFlag(std::shared_ptr<EnumFlag> flag);
    void Refresh();

    static void Describe(Engine::Type<DisplayEnumFlag>& type);

private:
    struct Item {
        std::string key;
        Engine::Ref<Engine::Object> row;
        Engine::Ref<Engine::Toggle> toggle;
    };

    void RefreshValue();

    std::shared_ptr<EnumFlag> mFlag;
    std::vector<Item> mItems;
};

} // namespace Morvana

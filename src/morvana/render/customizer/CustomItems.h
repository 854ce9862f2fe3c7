#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Task.h"
#include "engine/scene/Template.h"
#include "morvana/data/References.h"
#include "morvana/data/Sets.h"

namespace Morvana {

/// How an item of a customizer describes itself to the UI.
class IMorvanaCustomItemInfo {
public:
    /// The name of the underlying asset, by which an item is found.
    virtual Engine::Task<std::string> GetObjectNameAsync() = 0;
    virtual Engine::Task<Engine::Shared<Engine::Sprite>> GetItemPreviewAsync() = 0;
    virtual Engine::Task<Engine::Color> GetItemPreviewTintAsync() = 0;
    virtual Engine::Task<std::string> GetItemNameAsync() = 0;
    virtual Engine::Task<std::string> GetItemDescriptionAsync() = 0;
    /// The item's own list entry, or none for the panel's usual one.
    virtual Engine::Task<Engine::Prototype<>> GetUiBlueprintAsync() = 0;

protected:
    ~IMorvanaCustomItemInfo() = default;
};

using CustomItemInfo = std::shared_ptr<IMorvanaCustomItemInfo>;

/// Placeholders, for a controller that has no item to describe.
class EmptyMorvanaCustomItemInfo final : public IMorvanaCustomItemInfo {
public:
    Engine::Task<std::string> GetObjectNameAsync() override;
    Engine::Task<Engine::Shared<Engine::Sprite>> GetItemPreviewAsync() override;
    Engine::Task<Engine::Color> GetItemPreviewTintAsync() override;
    Engine::Task<std::string> GetItemNameAsync() override;
    Engine::Task<std::string> GetItemDescriptionAsync() override;
    Engine::Task<Engine::Prototype<>> GetUiBlueprintAsync() override;

private:
    Engine::Shared<Engine::Sprite> mSprite;
};

/// The base of the items that authors prepare for a customizer.
class AMorvanaCustomItem : public Engine::Asset, public IMorvanaCustomItemInfo {
public:
    Engine::Shared<Engine::Sprite> preview;
    ColorReference previewTint{Engine::Colors::kWhite};
    std::string objectName;
    std::string description;
    /// Whether `objectName` and `description` are terms.
    bool useLocalization = false;
    Engine::Prototype<> uiBlueprintOverride;

    /// A handle that keeps the item loaded.
    CustomItemInfo AsInfo() { return {shared_from_this(), this}; }

    Engine::Task<Engine::Shared<Engine::Sprite>> GetItemPreviewAsync() override;
    Engine::Task<Engine::Color> GetItemPreviewTintAsync() override;
    Engine::Task<std::string> GetItemNameAsync() override;
    Engine::Task<std::string> GetItemDescriptionAsync() override;
    Engine::Task<Engine::Prototype<>> GetUiBlueprintAsync() override;

    static void Describe(Engine::Type<AMorvanaCustomItem>& type);

private:
    std::string DisplayText(const std::string& text) const;
};

/// A finish.
class MorvanaCustomMaterialItem : public AMorvanaCustomItem {
public:
    Engine::Shared<Engine::Material> material;

    Engine::Task<std::string> GetObjectNameAsync() override;

    static void Describe(Engine::Type<MorvanaCustomMaterialItem>& type);
};

/// An object to place.
class MorvanaCustomGoItem : public AMorvanaCustomItem {
public:
    Engine::Vector3 size; ///< For the authors' information.
    Engine::Vector3 positionOffset;
    Engine::Vector3 rotationOffset;
    Engine::Prototype<> blueprintObject;

    /// `position` and `rotation` are in the parent's space; the item's offsets are added to them.
    Engine::Object& Instanciate(Engine::Object* parent, Engine::Vector3 position, Engine::Quaternion rotation) const;

    Engine::Task<std::string> GetObjectNameAsync() override;

    static void Describe(Engine::Type<MorvanaCustomGoItem>& type);
};

class MorvanaCustomMaterialItemSet : public BaseSet<Engine::Shared<MorvanaCustomMaterialItem>> {};
class MorvanaCustomGoItemsSet : public BaseSet<Engine::Shared<MorvanaCustomGoItem>> {};

} // namespace Morvana

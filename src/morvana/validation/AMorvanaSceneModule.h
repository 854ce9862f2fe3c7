#pragma once

#include "morvana/validation/FileStructureNaming.h"
#include "morvana/validation/cards/SceneModuleResultMessage.h"

namespace Morvana {

/// An authoring step that tests an imported building model, listing its findings on a card, and wires the scene to it.
/// The running application never makes one.
class AMorvanaSceneModule {
public:
    using MessageType = SceneModuleResultMessage::MessageType;

    static constexpr std::string_view kNoSummary = "Aucun";

    bool state = true;
    /// The roots of the building model and of the environment model.
    Engine::Ref<Engine::Object> targetBat;
    Engine::Ref<Engine::Object> targetEnv;
    /// Loaded by name when left empty.
    CardTemplate templateUi;
    CardTemplate templateResultMessageUi;

    AMorvanaSceneModule(const AMorvanaSceneModule&) = delete;
    virtual ~AMorvanaSceneModule() = default;

    /// The higher runs first.
    int Priority() const { return mIdentity.priority; }
    const std::string& Name() const { return mIdentity.name; }
    const std::string& Description() const { return mIdentity.description; }
    /// A page of the wiki whose address is "documentationWiki" in the configuration.
    std::string ManuvanaUrl() const;
    std::string Version() const { return "v0.0.1"; }
    std::string DateOfLastModification() const { return "2025-03-21"; }
    Engine::Color BaseColor() const { return mIdentity.baseColor; }
    std::string StateVariableName() const { return mIdentity.key + "StateVariable"; }
    std::string TemplateUiName() const { return mIdentity.key + "ModuleTemplate"; }
    virtual std::string TemplateResultMessageUiName() const { return "ResultMessageTemplate"; }
    virtual const FileStructureNaming& Naming() const { return FileStructureNamingFactory::Default; }

    /// Checks the models and the scene, changing neither.
    virtual void Test() = 0;
    /// Wires the scene. Some modules work on what their last `Test` found.
    virtual void Process() = 0;
    virtual void OnClick_Process() { Process(); }

    /// Makes a new card, which the module keeps. None when its template cannot be loaded.
    CardElement* CreateModuleUi();
    /// Puts the module's name and colour on a card.
    void FillHeading(CardElement& card) const;

    // Without a card these three do nothing.
    void CreateResultMessage(std::string message, MessageType type, Engine::Object* target = nullptr);
    void ClearResultMessages();
    void RefreshResultMessageCount();

    /// The name of the foldout that holds the lines of a type.
    static std::string_view FoldoutName(MessageType type);

protected:
    struct Identity {
        std::string name;
        int priority;
        std::string description;
        Engine::Color baseColor;
        std::string key; ///< How the names of its state variable and its template begin.
    };

    explicit AMorvanaSceneModule(Identity identity) : mIdentity(std::move(identity)) {}

    /// The project node of the building, or none.
    Engine::Object* ProjectNode() const;
    void WriteSummary(const std::vector<std::string>& lines);
    /// The summary line on one node: "Le noeud POI semble correct…".
    static std::string Verdict(std::string_view node, bool isCorrect);

    /// These post a line on whether something was found, and tell that.
    bool ReportComponent(std::string_view type, bool isFound);
    bool ReportNode(std::string_view name, bool isFound, MessageType ifMissing = MessageType::ERROR);

private:
    CardElement& Foldout(MessageType type);

    Identity mIdentity;
    std::optional<CardElement> mModuleItemContainer;
};

// A model under test may lack any node, so look-ups take and give none.
Engine::Object* ChildOf(const Engine::Object* parent, std::string_view name);
std::vector<Engine::Object*> ChildrenOf(const Engine::Object* parent);

/// The number of a physics layer. Throws when the application has none of that name.
int RequiredLayer(std::string_view name);

/// Hooks for a host that bakes lighting or batches static geometry. Ours does neither.
namespace WizardSceneObjectExtension {
inline void SetStaticExceptBatching(Engine::Object&, bool /*includeChildren*/) {}
inline void SetLightProbesOff(Engine::Object&, bool /*includeChildren*/) {}
} // namespace WizardSceneObjectExtension

} // namespace Morvana

/*
 * Implements what the authoring modules share: a card copied from a template, result lines sorted
 * into foldouts by severity, a text summary, and look-ups that pass a missing node on as null.
 * `CreateModuleUi` has to come first, as posting lines, clearing them and writing the summary have
 * no effect until the card exists. Posting leaves the counts in the foldout titles alone, so
 * `RefreshResultMessageCount` has to follow the last line posted.
 */
#include "morvana/validation/AMorvanaSceneModule.h"

#include "engine/device/Device.h"

#include <fmt/format.h>

using namespace Engine;

namespace Morvana {

namespace {

using enum SceneModuleResultMessage::MessageType;

struct Severity {
    SceneModuleResultMessage::MessageType type;
    std::string_view foldout;
    std::string_view word;
};

// `FoldoutName` indexes this table with the number of the message type, so the rows must stand in
// the order of the enum.
constexpr Severity kSeverities[] = {{ERROR, "FoldoutError", "ERREUR"},
                                    {WARNING, "FoldoutWarning", "AVERTISSEMENT"},
                                    {VERIFIED, "FoldoutVerified", "VALIDE"}};

} // namespace

std::string AMorvanaSceneModule::ManuvanaUrl() const {
    return Device::Current().configuration["documentationWiki"].AsText() + "/wiki/Morvana";
}

CardElement* AMorvanaSceneModule::CreateModuleUi() {
    if (!templateUi)
        templateUi = LoadCardTemplate(TemplateUiName());
    if (!templateUi)
        return nullptr;
    // The card is a copy, so filling it leaves the template as loaded. A second call replaces the
    // first card, and pointers to that one then dangle.
    CardElement& card = mModuleItemContainer.emplace(*templateUi);
    FillHeading(card);
    // The handler holds the module's address, so the module must outlive its card and stay where
    // it is.
    card.Get("ButtonProcess", CardElement::Kind::Button).onClick = [this] { OnClick_Process(); };
    card.Get("LabelResults", CardElement::Kind::Label).text = kNoSummary;
    return &card;
}

void AMorvanaSceneModule::FillHeading(CardElement& card) const {
    card.Get("ModuleNameContent").background = BaseColor();
    card.Get("LabelModuleName", CardElement::Kind::Label).text = Name();
}

void AMorvanaSceneModule::CreateResultMessage(std::string message, MessageType type, Object* target) {
    if (!templateResultMessageUi)
        templateResultMessageUi = LoadCardTemplate(TemplateResultMessageUiName());
    // A line is dropped silently when its template or the card is missing.
    if (templateResultMessageUi && mModuleItemContainer)
        Foldout(type).children.push_back(
            SceneModuleResultMessage(templateResultMessageUi).Create(std::move(message), type, target));
}

void AMorvanaSceneModule::ClearResultMessages() {
    if (!mModuleItemContainer)
        return;
    for (const Severity& severity : kSeverities)
        Foldout(severity.type).children.clear();
    // The titles carry the counts, so they must be brought back to 0 along with the lines.
    RefreshResultMessageCount();
}

void AMorvanaSceneModule::RefreshResultMessageCount() {
    if (!mModuleItemContainer)
        return;
    for (const Severity& severity : kSeverities) {
        CardElement& foldout = Foldout(severity.type);
        const std::size_t count = foldout.children.size();
        // The plural starts at two: "ERREUR (0)", "ERREUR (1)", "ERREURS (2)".
        foldout.text = fmt::format("{}{} ({})", severity.word, count < 2 ? "" : "S", count);
    }
}

std::string_view AMorvanaSceneModule::FoldoutName(MessageType type) {
    return kSeverities[int(type)].foldout;
}

CardElement& AMorvanaSceneModule::Foldout(MessageType type) {
    // Dereferences the card unchecked, so callers test for it first. `Get` throws when the card
    // has no such foldout.
    return mModuleItemContainer->Get(FoldoutName(type), CardElement::Kind::Foldout);
}

Object* AMorvanaSceneModule::ProjectNode() const {
    return ChildOf(targetBat.Get(), Naming().PROJECT);
}

void AMorvanaSceneModule::WriteSummary(const std::vector<std::string>& lines) {
    if (!mModuleItemContainer)
        return;
    std::string& summary = mModuleItemContainer->Get("LabelResults", CardElement::Kind::Label).text;
    // Replaces the earlier summary, including the `kNoSummary` placeholder of a new card.
    summary.clear();
    for (const std::string& line : lines)
        summary += line + "\n";
}

std::string AMorvanaSceneModule::Verdict(std::string_view node, bool isCorrect) {
    return fmt::format("Le noeud {} {} <size=0.8e>(voir le détais ci-dessous)</size>", node,
                       isCorrect ? "semble correct" : "n'est pas correct");
}

bool AMorvanaSceneModule::ReportComponent(std::string_view type, bool isFound) {
    if (isFound)
        CreateResultMessage(fmt::format("{} trouvé", type), VERIFIED);
    else
        CreateResultMessage(fmt::format("La scène n'a pas de {}", type), ERROR);
    return isFound;
}

bool AMorvanaSceneModule::ReportNode(std::string_view name, bool isFound, MessageType ifMissing) {
    // A missing node counts as an error unless the caller passes a milder type.
    CreateResultMessage(fmt::format("Le noeud {} {}", name, isFound ? "est présent" : "n'est pas trouvé"),
                        isFound ? VERIFIED : ifMissing);
    return isFound;
}

int RequiredLayer(std::string_view name) {
    const int layer = Layers::Find(name);
    // A negative number means that no layer has this name.
    if (layer < 0)
        throw std::runtime_error(fmt::format("application.json names no layer \"{}\"", name));
    return layer;
}

Object* ChildOf(const Object* parent, std::string_view name) {
    return parent ? parent->FindChild(name) : nullptr;
}

std::vector<Object*> ChildrenOf(const Object* parent) {
    return parent ? parent->Children() : std::vector<Object*>();
}

} // namespace Morvana

/*
 * Runs the authoring modules one after another and turns their cards into a text report. The
 * constructor makes each module, drops those whose stored state is off, and sorts the rest by
 * priority. `Test` and `Process` share `RunEach`, which catches what a module throws or logs as an
 * error and posts it on that module's card, so that the next module still runs. `Report` only
 * reads the cards, so it shows what the steps before it have left there.
 */
#include "morvana/validation/SceneWizard.h"

#include "engine/base/text/Pattern.h"
#include "engine/base/text/Text.h"
#include "morvana/validation/internal/cards/SceneModuleDescription.h"
#include "morvana/validation/internal/modules/MorvanaSceneModule_Axonometry.h"
#include "morvana/validation/internal/modules/MorvanaSceneModule_FileStructure.h"
#include "morvana/validation/internal/modules/MorvanaSceneModule_Highlights.h"
#include "morvana/validation/internal/modules/MorvanaSceneModule_Navigation.h"
#include "morvana/validation/internal/modules/MorvanaSceneModule_POI.h"
#include "morvana/validation/modules/MorvanaSceneModule_LayerController.h"

#include <fmt/format.h>

#include <algorithm>

using namespace Engine;

namespace Morvana {

namespace {

using enum SceneModuleResultMessage::MessageType;

/// The errors that an action throws or logs. Its other log lines pass.
std::vector<std::string> FailuresOf(const std::function<void()>& action) {
    // Lines are kept until the capture has ended, because writing them on from inside it would
    // feed them back into this list.
    std::vector<std::pair<Log::Level, std::string>> lines;
    try {
        const Log::Capture capture([&](Log::Level level, std::string_view text) { lines.emplace_back(level, text); });
        action();
    } catch (const std::exception& error) {
        // A thrown error is listed after those logged before it. Only exceptions derived from
        // `std::exception` are turned into lines.
        lines.emplace_back(Log::Level::Error, error.what());
    }

    std::vector<std::string> failures;
    for (const auto& [level, text] : lines) {
        if (level == Log::Level::Error)
            failures.push_back(text);
        else
            Log::Write(level, text);
    }
    return failures;
}

std::string DescribeSummary(const std::string& richText) {
    // Strips the bold and size tags, then indents each line: "<b>POI</b> correct" becomes "  POI
    // correct".
    const std::string plain = Pattern("</?(b|size)[^>]*>").Replace(richText, "");
    return Pattern("(.+)\n?").Replace(plain, "  $1\n");
}

std::string DescribeFoldout(CardElement& foldout) {
    // An empty foldout yields no text at all, not even its title.
    std::string text = foldout.children.empty() ? "" : fmt::format("  {}\n", foldout.text);
    for (CardElement& line : foldout.children) {
        const std::string& target = line.Get("ButtonShowSceneObject").text;
        // A message of several lines, from a name that holds a line break, keeps to its place in the list.
        const std::string message = Text::Replace(line.Get("ResultMessage").text, "\n", "\n    ");
        text += fmt::format("    {}{}\n", message, target.empty() ? "" : "  [" + target + "]");
    }
    return text;
}

} // namespace

SceneWizard::SceneWizard(Object* building, Object* environment) {
    Add<MorvanaSceneModule_Axonometry>(building, environment);
    Add<MorvanaSceneModule_FileStructure>(building, environment);
    Add<MorvanaSceneModule_Highlights>(building, environment);
    Add<MorvanaSceneModule_LayerController>(building, environment);
    Add<MorvanaSceneModule_Navigation>(building, environment);
    Add<MorvanaSceneModule_POI>(building, environment);
    // The sort is stable, so modules of equal priority run in the order in which they were added
    // above.
    std::ranges::stable_sort(mEntries, std::greater(),
                             [](const Entry& entry) { return entry.sceneModule->Priority(); });
}

template <class Module>
void SceneWizard::Add(Object* building, Object* environment) {
    // The card lives inside the module, and `Entry` points to it. Owning the module through a
    // pointer keeps both at their address while the entries are moved and sorted.
    auto sceneModule = std::make_unique<Module>();
    // Making the description card is what loads the stored state.
    SceneModuleDescription(*sceneModule, LoadCardTemplate("ModuleDescriptionTemplate"), {}).Create();
    // A module that is switched off is destroyed here, so it neither runs nor appears in the
    // report.
    if (!sceneModule->state)
        return;
    sceneModule->targetBat = building;
    sceneModule->targetEnv = environment;
    CardElement* card = sceneModule->CreateModuleUi();
    mEntries.push_back({std::move(sceneModule), card});
}

bool SceneWizard::Test() {
    return RunEach(&AMorvanaSceneModule::Test);
}

bool SceneWizard::Process() {
    // Takes the same path as the button on the card, so a module that overrides the click handler
    // behaves alike in both.
    return RunEach(&AMorvanaSceneModule::OnClick_Process);
}

bool SceneWizard::RunEach(void (AMorvanaSceneModule::*step)()) {
    bool isClean = true;
    for (const Entry& entry : mEntries) {
        AMorvanaSceneModule& sceneModule = *entry.sceneModule;
        // The failures are posted after the step has ended, so they stand below the lines that the
        // module posted itself.
        for (const std::string& failure : FailuresOf([&] { (sceneModule.*step)(); }))
            sceneModule.CreateResultMessage(failure, ERROR);
        sceneModule.RefreshResultMessageCount();
        // Looks at the error lines on the card, not just at the failures caught, so findings that
        // the module reported count too. Lines from an earlier step count as long as the module
        // has not cleared them.
        isClean &= entry.card->Get(AMorvanaSceneModule::FoldoutName(ERROR)).children.empty();
    }
    return isClean;
}

std::string SceneWizard::Report() {
    std::string report;
    for (const Entry& entry : mEntries) {
        report += fmt::format("{}{}\n", report.empty() ? "" : "\n", entry.card->Get("LabelModuleName").text);
        // The placeholder of an untouched summary is left out of the report.
        if (const std::string& summary = entry.card->Get("LabelResults").text;
            summary != AMorvanaSceneModule::kNoSummary)
            report += DescribeSummary(summary);
        for (const auto type : {ERROR, WARNING, VERIFIED})
            report += DescribeFoldout(entry.card->Get(AMorvanaSceneModule::FoldoutName(type)));
    }
    return report;
}

} // namespace Morvana

/*
 * Builds small object trees for a validation module to look at, then turns the foldouts of the
 * module's card into lists of strings that matchers can compare in card order.
 */
#pragma once

#include "morvana/validation/AMorvanaSceneModule.h"
#include "support/EngineTest.h"

#include <filesystem>
#include <sstream>

namespace Testing {

/// The engine in authoring mode, with ways to sketch a model and to read a module's card.
class ModuleTest : public EngineTest {
protected:
    using Lines = std::vector<std::string>;

    // The base constructor has already started a run in Running mode. This ends it and starts
    // another, so what a derived constructor loads lands in the authoring run.
    ModuleTest() { Restart({}, Engine::Runtime::Mode::Authoring); }

    /// Makes the objects of blank-separated paths below `root`.
    static void Grow(Engine::Object& root, const std::string& paths) {
        // A child that exists is reused, so "A/B A/C" makes one A with two children. Names with
        // blanks or slashes cannot be made this way.
        std::istringstream words(paths);
        for (std::string path; words >> path;) {
            Engine::Object* node = &root;
            for (const std::filesystem::path& step : std::filesystem::path(path)) {
                Engine::Object* child = node->FindChild(step.string());
                node = child ? child : &Engine::Object::Create(step.string(), node);
            }
        }
    }

    static Lines LinesOf(Morvana::CardElement& card, std::string_view foldout) {
        Lines lines;
        for (Morvana::CardElement& line : card.Get(foldout).children)
            lines.push_back(line.Get("ResultMessage").text);
        return lines;
    }

    static Lines Errors(Morvana::CardElement& card) { return LinesOf(card, "FoldoutError"); }
    static Lines Warnings(Morvana::CardElement& card) { return LinesOf(card, "FoldoutWarning"); }
    static Lines Verified(Morvana::CardElement& card) { return LinesOf(card, "FoldoutVerified"); }
    static std::string Summary(Morvana::CardElement& card) { return card.Get("LabelResults").text; }
};

} // namespace Testing

/*
 * Collects the problems met while reading, each with the place where it arose, and turns ids back
 * into entities. Steps extend the place as the codecs descend, Fail stores a message with it, and
 * ThrowIfFailed raises them all together at the end. Writer::Refer and Reader::Resolve share one
 * table, so an id can be resolved only after an entity was written under it in the same run.
 */
#include "engine/reflect/Reader.h"

#include "engine/base/PerRun.h"
#include "engine/reflect/TypeInfo.h"

#include <fmt/format.h>

#include <numeric>
#include <unordered_map>

namespace Engine {

namespace {

constexpr std::size_t kMaxQuotedLength = 80;
constexpr std::size_t kMaxProblemsShown = 20;

/// The entities that snapshots have named.
PerRun<std::unordered_map<std::uint64_t, Ref<Entity>>> snapshotTargets;

// Counts the insertions, deletions and replacements between two texts, keeping a single row of the
// usual table. Setting bit 0x20 ignores the case of ASCII letters.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (char letter : a) {
        std::size_t diagonal = row[0]++;
        for (std::size_t i = 0; i < b.size(); ++i) {
            const std::size_t replaced = diagonal + ((letter | 0x20) != (b[i] | 0x20));
            diagonal = std::exchange(row[i + 1], std::min({replaced, row[i] + 1, row[i + 1] + 1}));
        }
    }
    return row.back();
}

} // namespace

std::string DescribeUnknown(std::string_view kind, std::string_view name, std::span<const std::string> known) {
    name = name.substr(0, 2 * kMaxQuotedLength);
    std::string text = fmt::format("unknown {} \"{}\"", kind, name);
    const std::string* nearest = nullptr;
    // Allows edits to about two thirds of the name: four letters give a limit of 3, so "Wlak" with
    // its two edits still suggests "Walk". The empty entries of an enumeration's table never come
    // under the limit for a name that has letters.
    std::size_t least = name.size() * 2 / 3 + 1;
    for (const std::string& candidate : known) {
        if (const std::size_t distance = EditDistance(name, candidate); distance < least) {
            least = distance;
            nearest = &candidate;
        }
    }
    return nearest ? fmt::format("{} (did you mean \"{}\"?)", text, *nearest) : text;
}

Reader::Step::Step(Reader& reader, std::string_view member) : mReader(reader), mFormerLength(reader.mPlace.size()) {
    reader.mPlace.append(mFormerLength > 0 ? "." : "").append(member);
}

Reader::Step::Step(Reader& reader, std::size_t index) : mReader(reader), mFormerLength(reader.mPlace.size()) {
    fmt::format_to(std::back_inserter(reader.mPlace), "[{}]", index);
}

std::string Reader::Where() const {
    std::string line;
    for (const std::string& part : {Subject(), mPlace})
        if (!part.empty())
            line += part + ": ";
    return line;
}

void Reader::Fail(std::string_view problem) {
    // The place is recorded now, so Fail must be called while the steps that lead there are still
    // alive.
    mProblems.push_back(Where().append(problem));
}

void Reader::FailExpecting(std::string_view expected, const Json& found) {
    Fail(fmt::format("expected {}, found {}", expected, found.Dump().substr(0, kMaxQuotedLength)));
}

void Reader::ThrowIfFailed() const {
    if (mProblems.empty())
        return;
    // With 23 problems, 20 are listed and "and 3 more" follows.
    const auto shown = std::span(mProblems).first(std::min(mProblems.size(), kMaxProblemsShown));
    std::string message = fmt::format("{}", fmt::join(shown, "\n"));
    if (shown.size() < mProblems.size())
        message += fmt::format("\nand {} more", mProblems.size() - shown.size());
    throw ContentError(message);
}

Entity* Reader::Resolve(const Json& reference, const TypeInfo& wanted, AnyShared& owner) {
    const auto known = snapshotTargets->find(reference["id"].AsUInt64());
    // A known entity that has since been destroyed is no failure: it yields null and an empty
    // owner.
    if (known == snapshotTargets->end() || (known->second && !known->second->GetType().IsA(wanted))) {
        FailExpecting("a reference to a " + wanted.Name(), reference);
        return nullptr;
    }
    Entity* target = known->second.Get();
    owner = target ? target->Owner() : AnyShared();
    return target;
}

Json Writer::Refer(const Entity& target, const TypeInfo&) {
    // An id that is already in the table keeps its entry.
    snapshotTargets->emplace(target.Id(), const_cast<Entity*>(&target));
    return Json::Object{{"id", target.Id()}};
}

} // namespace Engine

#pragma once

#include "engine/base/Json.h"
#include "engine/reflect/Entity.h"

#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

/// Content that cannot be used: one line for each problem, with its file and its place.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// `unknown KIND "NAME"`, followed by the nearest of the known names when one is near enough.
std::string DescribeUnknown(std::string_view kind, std::string_view name, std::span<const std::string> known);

/// What a codec needs while it reads: where it is, where problems go, and what references mean.
///
/// This base reads snapshots, whose references are ids of the present run. Content has readers of its own.
class Reader {
public:
    Reader() = default;
    Reader(const Reader&) = delete;
    virtual ~Reader() = default;

    /// Names a member or a list item for the problems found while it lives.
    class Step {
    public:
        Step(Reader& reader, std::string_view member);
        Step(Reader& reader, std::size_t index);
        Step(const Step&) = delete;
        ~Step() { mReader.mPlace.resize(mFormerLength); }

    private:
        Reader& mReader;
        std::size_t mFormerLength;
    };

    /// Records a problem; reading goes on, to find the others.
    void Fail(std::string_view problem);
    void FailExpecting(std::string_view expected, const Json& found);
    /// "subject: place: ", what a problem found here starts with, for a setting that logs its own problems.
    std::string Where() const;
    const std::vector<std::string>& Problems() const { return mProblems; }
    void ForgetProblemsFrom(std::size_t first) { mProblems.resize(first); }
    void ThrowIfFailed() const;

    /// The entity that a reference names, of the wanted type; otherwise fails and gives nothing.
    /// An asset comes with its `owner`, without which it may not outlive the call.
    virtual Entity* Resolve(const Json& reference, const TypeInfo& wanted, AnyShared& owner);

protected:
    /// What the problems' places are relative to, such as a file and an object in it.
    virtual std::string Subject() const { return {}; }

private:
    std::string mPlace;
    std::vector<std::string> mProblems;
};

/// What a codec needs while it writes. This base writes snapshots: every member, in the plainest form.
class Writer {
public:
    virtual ~Writer() = default;

    /// Whether to write as an author would: names for numbers, lists for vectors, nothing that is a default.
    virtual bool IsAuthored() const { return false; }
    virtual Json Refer(const Entity& target, const TypeInfo& declared);
};

/// Tells a copy which entity takes the place of each that the original refers to. This base changes none.
class Relinker {
public:
    virtual ~Relinker() = default;
    virtual AnyRef operator()(const AnyRef& original) const { return original; }
};

} // namespace Engine

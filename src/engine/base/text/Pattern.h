#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A malformed regular expression, or a search that ran into the limit on backtracking.
class PatternError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A compiled regular expression over UTF-8 text, in Perl's syntax with Unicode classes. Cheap to copy.
/// Construction and every search may throw PatternError.
class Pattern {
public:
    enum class Case { Exact, Ignore };

    struct Group {
        bool matched = false;
        std::size_t offset = 0; ///< In bytes.
        std::string text;
        std::string name;
    };

    struct Match {
        std::vector<Group> groups; ///< Group 0 is the whole match.

        const std::string& Text() const { return groups.front().text; }
        std::size_t Offset() const { return groups.front().offset; }
        /// A group's text: empty when it took no part in the match or does not exist.
        std::string operator[](std::size_t number) const;
        std::string operator[](std::string_view name) const;
        /// Fills "$1", "${1}", "${name}" and "$&"; "$$" is a dollar, and a reference to no group stays as it is.
        std::string Expand(std::string_view replacement) const;
    };

    explicit Pattern(std::string_view expression, Case sensitivity = Case::Exact);

    /// Whether it matches anywhere. Beware that "$" also matches before a final line feed.
    bool FoundIn(std::string_view text) const;
    /// Whether it matches from the first byte to the last.
    bool MatchesWhole(std::string_view text) const;
    std::optional<Match> Find(std::string_view text) const;
    std::vector<Match> FindAll(std::string_view text) const;

    /// Replaces every match; see Match::Expand.
    std::string Replace(std::string_view text, std::string_view replacement) const;
    std::string Replace(std::string_view text, const std::function<std::string(const Match&)>& replacement) const;

private:
    struct Program;

    std::shared_ptr<const Program> mProgram;
};

} // namespace Engine

#include "engine/base/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <unordered_map>

namespace Engine {

/// Builds a `Json` from the events of nlohmann's parser, whose method names these are.
///
/// The items and members of every open container wait on two stacks, and each container is made at its end, in one
/// block of its exact size: no list grows by copies, and the document gives back no blocks while it is read.
class JsonBuilder {
public:
    JsonBuilder() = default;
    JsonBuilder(std::string_view list, const std::function<void(Json&)>& take) : mStreamed(list), mTake(&take) {}

    Json root;

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(std::int64_t value) { return Add(value); }
    bool number_unsigned(std::uint64_t value) { return Add(value); }
    bool number_float(double value, const std::string&) { return Add(value); }
    bool string(std::string& value) { return Add(std::move(value)); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_array(std::size_t) {
        const bool streams =
            mTake && mOpen.size() == 1 && mOpen[0].isObject && mMembers[mOpen[0].target].first == mStreamed;
        if (streams && std::exchange(mHasStreamed, true))
            throw JsonError("\"" + std::string(mStreamed) + "\" is given twice");
        Open(false);
        mOpen.back().streams = streams;
        return true;
    }
    bool start_object(std::size_t) { return Open(true); }

    bool end_array() { return Add(Close(mItems)); }
    bool end_object() { return Add(Close(mMembers)); }

    // A repeated key gets the place of the first one, where its value will go.
    bool key(std::string& name) {
        Container& object = mOpen.back();
        const std::size_t count = mMembers.size() - object.start;
        if (count < kMembersWorthAnIndex) {
            const auto known = std::find_if(mMembers.begin() + std::ptrdiff_t(object.start), mMembers.end(),
                                            [&](const Json::Member& member) { return member.first == name; });
            object.target = std::size_t(known - mMembers.begin());
        } else {
            if (!object.positions)
                object.positions = std::make_unique<std::unordered_map<std::string, std::size_t>>();
            for (std::size_t i = object.positions->size(); i < count; ++i)
                object.positions->emplace(mMembers[object.start + i].first, object.start + i);
            const auto known = object.positions->find(name);
            object.target = known == object.positions->end() ? mMembers.size() : known->second;
        }
        if (object.target == mMembers.size())
            mMembers.emplace_back(std::move(name), Json());
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const std::exception& error) {
        // The library starts its messages with a code in brackets, of no use to an author.
        const std::string message = error.what();
        throw JsonError(message.substr(message.find("] ") + 2, kMaxMessageLength));
    }

private:
    static constexpr std::size_t kMaxDepth = 256;
    static constexpr std::size_t kMaxMessageLength = 240;
    static constexpr std::size_t kMembersWorthAnIndex = 32;

    struct Container {
        bool isObject;
        /// Where its items or members start on their stack.
        std::size_t start;
        /// The member that the next value is for.
        std::size_t target = 0;
        /// Whether its items go to the taker.
        bool streams = false;
        /// The places of the members' keys, once there are many.
        std::unique_ptr<std::unordered_map<std::string, std::size_t>> positions;
    };

    bool Open(bool isObject) {
        if (mOpen.size() == kMaxDepth)
            throw JsonError("nested more than " + std::to_string(kMaxDepth) + " levels deep");
        mOpen.push_back({isObject, isObject ? mMembers.size() : mItems.size()});
        return true;
    }

    /// Moves what the innermost container holds off its stack, into a list of its own.
    template <class Item>
    std::vector<Item> Close(std::vector<Item>& stack) {
        const auto first = stack.begin() + std::ptrdiff_t(mOpen.back().start);
        std::vector<Item> finished(std::make_move_iterator(first), std::make_move_iterator(stack.end()));
        stack.erase(first, stack.end());
        mOpen.pop_back();
        return finished;
    }

    bool Add(Json value) {
        if (mOpen.empty())
            root = std::move(value);
        else if (mOpen.back().isObject)
            mMembers[mOpen.back().target].second = std::move(value);
        else if (mOpen.back().streams)
            (*mTake)(value);
        else
            mItems.push_back(std::move(value));
        return true;
    }

    std::vector<Container> mOpen;
    std::vector<Json> mItems;
    std::vector<Json::Member> mMembers;
    std::string_view mStreamed;
    const std::function<void(Json&)>* mTake = nullptr;
    bool mHasStreamed = false;
};

namespace {

/// The library's reader takes a NUL byte for the end of the text and would accept what comes before it. No JSON text
/// holds one: inside a string it must be escaped.
void RequireNoNul(std::string_view text) {
    if (const std::size_t at = text.find('\0'); at != std::string_view::npos)
        throw JsonError(fmt::format("a NUL byte at offset {}, which no JSON text holds", at));
}

} // namespace

Json Json::Parse(std::string_view text) {
    RequireNoNul(text);
    JsonBuilder builder;
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.root);
}

Json Json::ParseStreaming(std::string_view text, std::string_view list, const std::function<void(Json&)>& take) {
    RequireNoNul(text);
    JsonBuilder builder(list, take);
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.root);
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

} // namespace Engine

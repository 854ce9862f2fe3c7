#include "engine/base/Json.h"

#include <nlohmann/json.hpp>

#include <unordered_map>

namespace Engine {

/// Builds a `Json` from the events of nlohmann's parser, whose method names these are.
class JsonBuilder {
public:
    Json root;

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(std::int64_t value) { return Add(value); }
    bool number_unsigned(std::uint64_t value) { return Add(value); }
    bool number_float(double value, const std::string&) { return Add(value); }
    bool string(std::string& value) { return Add(std::move(value)); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_array(std::size_t) { return Open(Json::Array()); }
    bool start_object(std::size_t) { return Open(Json::Object()); }
    bool end_array() { return Close(); }
    bool end_object() { return Close(); }

    bool key(std::string& name) {
        mOpen.back().key = std::move(name);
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
        Json value;
        std::string key;
        std::unordered_map<std::string, std::size_t> positions;
    };

    bool Open(Json empty) {
        if (mOpen.size() == kMaxDepth)
            throw JsonError("nested more than " + std::to_string(kMaxDepth) + " levels deep");
        mOpen.push_back({std::move(empty), {}, {}});
        return true;
    }

    bool Close() {
        Json finished = std::move(mOpen.back().value);
        mOpen.pop_back();
        return Add(std::move(finished));
    }

    bool Add(Json value) {
        if (mOpen.empty())
            root = std::move(value);
        else if (mOpen.back().value.IsArray())
            mOpen.back().value.Append(std::move(value));
        else
            AddMember(mOpen.back(), std::move(value));
        return true;
    }

    static void AddMember(Container& object, Json value) {
        auto& members = std::get<Json::Object>(object.value.mValue);
        if (members.size() < kMembersWorthAnIndex) {
            object.value.Set(object.key, std::move(value));
            return;
        }
        for (std::size_t i = object.positions.size(); i < members.size(); ++i)
            object.positions.emplace(members[i].first, i);
        if (const auto known = object.positions.find(object.key); known != object.positions.end())
            members[known->second].second = std::move(value);
        else
            members.emplace_back(std::move(object.key), std::move(value));
    }

    std::vector<Container> mOpen;
};

Json Json::Parse(std::string_view text) {
    JsonBuilder builder;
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

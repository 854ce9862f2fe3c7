#include "morvana/map/osm/OverpassReply.h"

#include "engine/base/Log.h"
#include "engine/base/text/Culture.h"
#include "engine/base/text/Text.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <cctype>
#include <cmath>
#include <map>
#include <typeindex>
#include <unordered_set>

namespace Morvana {

using namespace Engine;

namespace {

/// What is said of a service's own page is cut to this many bytes.
constexpr std::size_t kQuotedLength = 300;

std::string Quoted(std::string text) {
    if (text.size() > kQuotedLength)
        text = text.substr(0, kQuotedLength) + "...";
    return text;
}

/// A service that ran out of time or memory sends what it had found so far, with a remark: such a data set would
/// show a map with places missing, and nothing would tell.
void CheckRemark(std::string_view remark) {
    const std::string text = Text::Trim(remark);
    if (text.empty())
        return;
    if (Text::ContainsIgnoringCase(text, "error"))
        throw OverpassReplyError(
            fmt::format("The Overpass reply is incomplete, so nothing was converted: \"{}\"", Quoted(text)));
    Log::Warning("The Overpass reply remarks: {}", text);
}

/// A node's latitude and longitude, as texts. A data set reads what is not a number as 0, which would put the node
/// off the coast of Africa: such a reply is refused.
void CheckPosition(const Json& node) {
    const auto degrees = [&](const char* key, double limit) {
        const std::optional<double> value = Culture::Invariant().ParseDouble(node[key].AsText());
        if (!value || !std::isfinite(*value) || std::abs(*value) > limit)
            throw OverpassReplyError(fmt::format("Node {} has no valid {}: \"{}\"", node["id"].AsText(),
                                                 key == std::string_view("lat") ? "latitude" : "longitude",
                                                 Quoted(node[key].AsText())));
    };
    degrees("lat", 90);
    degrees("lon", 180);
}

/// Gathers what a reply holds into a data set.
class Collector {
public:
    Osm osm{Osm::Untagged::Keep};

    /// `element` is in the data set's JSON form. A node without a position, as "out ids" or "out tags" give, cannot be
    /// placed on a map.
    void Add(std::string_view kind, const Json& element) {
        if (kind == "node" && !(element.Has("lat") && element.Has("lon")))
            ++mUnplaced;
        else if (kind == "node")
            Read(element, osm.nodes);
        else if (kind == "way")
            Read(element, osm.ways);
        else if (kind == "relation")
            Read(element, osm.relations);
        else
            ++mLeftOut[kind.empty() ? std::string("(none)") : std::string(kind)];
    }

    /// A way's node given with its position, as with "out geom", for a reply that may not list that node.
    void AddPosition(const Json& reference, std::string_view latitude, std::string_view longitude) {
        if (!latitude.empty() || !longitude.empty())
            mPositions.emplace(
                reference.AsText(),
                Json::Object{{"id", reference}, {"tags", Json::Array()}, {"lat", latitude}, {"lon", longitude}});
    }

    Osm Finish() {
        std::unordered_set<std::uint64_t> listed;
        for (const auto& node : osm.nodes)
            listed.insert(node->id);
        for (const auto& [id, node] : mPositions) {
            CheckPosition(node);
            auto element = std::make_shared<OsmNode>();
            element->SetJson(node);
            if (listed.insert(element->id).second)
                osm.nodes.push_back(std::move(element));
        }
        for (const auto& [kind, count] : mLeftOut)
            Log::Warning("Left out of the Overpass reply, since a map does not show them: {} {} of the kind \"{}\"",
                         count, count == 1 ? "element" : "elements", kind);
        if (mUnplaced > 0)
            Log::Warning("Left out of the Overpass reply, since a map cannot place them: {} {} without a position",
                         mUnplaced, mUnplaced == 1 ? "node" : "nodes");
        return std::move(osm);
    }

private:
    /// The query of a layer lists what it found in full, then, in outline, the nodes and ways that those are made
    /// of: an element met again is the same one, and the first telling, with its tags, is kept.
    template <class Element>
    void Read(const Json& json, OsmList<Element>& list) {
        if constexpr (std::is_same_v<Element, OsmNode>)
            CheckPosition(json);
        auto element = std::make_shared<Element>();
        element->SetJson(json);
        std::unordered_map<std::uint64_t, std::size_t>& places = mPlaces[std::type_index(typeid(Element))];
        if (const auto [place, isNew] = places.try_emplace(element->id, list.size()); !isNew) {
            if (list[place->second]->tags.empty() && !element->tags.empty())
                list[place->second] = std::move(element);
            return;
        }
        list.push_back(std::move(element));
    }

    std::map<std::type_index, std::unordered_map<std::uint64_t, std::size_t>> mPlaces;

    std::map<std::string, int, std::less<>> mLeftOut;
    int mUnplaced = 0;
    /// By identifier, in the order of their texts: the order only has to be the same from run to run.
    std::map<std::string, Json> mPositions;
};

// XML: <osm version generator><note/><meta/><node id lat lon><tag k v/></node><way id><nd ref/>...</way>
// <relation id><member type ref role/>...</relation><remark/></osm>

void GatherText(const pugi::xml_node& node, std::string& text) {
    for (const pugi::xml_node& child : node.children())
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            text.append(child.value()).append(" ");
        else
            GatherText(child, text);
}

/// The words of a page, with every run of blanks made one space.
std::string AllText(const pugi::xml_node& node) {
    std::string text;
    GatherText(node, text);
    std::string collapsed;
    for (const char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)))
            collapsed += c;
        else if (!collapsed.empty() && collapsed.back() != ' ')
            collapsed += ' ';
    return Text::Trim(collapsed);
}

/// What the reply gives as UTF-8 text. The parser lets through bytes that are not, and a data set that held them could
/// not be read again.
std::string Utf8Text(const char* given) {
    const std::string_view text(given);
    if (!Text::IsUtf8(text))
        throw OverpassReplyError(
            fmt::format("The reply holds a text that is not UTF-8: \"{}\"", Quoted(Text::Encode(Text::Decode(text)))));
    return std::string(text);
}

std::string Attribute(const pugi::xml_node& node, const char* name) {
    return Utf8Text(node.attribute(name).value());
}

Json XmlElement(const pugi::xml_node& element, Collector& collector) {
    Json json = Json::Object{{"id", Attribute(element, "id")}};
    Json::Array tags;
    Json::Array references;
    Json::Array members;
    for (const pugi::xml_node& child : element.children()) {
        const std::string_view name = child.name();
        if (name == "tag") {
            tags.emplace_back(Json::Object{{"k", Attribute(child, "k")}, {"v", Attribute(child, "v")}});
        } else if (name == "nd") {
            const Json reference = Attribute(child, "ref");
            collector.AddPosition(reference, Attribute(child, "lat"), Attribute(child, "lon"));
            references.emplace_back(Json::Object{{"ref", reference}});
        } else if (name == "member") {
            members.emplace_back(Json::Object{{"type", Attribute(child, "type")},
                                              {"ref", Attribute(child, "ref")},
                                              {"role", Attribute(child, "role")}});
        }
    }
    json.Set("tags", std::move(tags));
    const std::string_view kind = element.name();
    if (kind == "node") {
        for (const char* key : {"lat", "lon"})
            if (element.attribute(key))
                json.Set(key, Attribute(element, key));
    } else if (kind == "way") {
        json.Set("nd", std::move(references));
    } else if (kind == "relation") {
        json.Set("members", std::move(members));
    }
    return json;
}

Osm ReadXml(std::string_view text) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed)
        throw OverpassReplyError(
            fmt::format("The reply is no well-formed XML: {}, at byte {}", parsed.description(), parsed.offset));
    const pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != "osm") {
        // A query that the service cannot run gets a page that says why.
        const std::string said = AllText(root.child("body") ? root.child("body") : root);
        throw OverpassReplyError(fmt::format("The reply is no OSM data but <{}>{}", root.name(),
                                             said.empty() ? "" : ": \"" + Quoted(said) + "\""));
    }
    Collector collector;
    collector.osm.version = Attribute(root, "version");
    collector.osm.generator = Attribute(root, "generator");
    for (const pugi::xml_node& child : root.children()) {
        if (child.type() != pugi::node_element)
            continue;
        const std::string_view name = child.name();
        if (name == "note")
            collector.osm.note = Utf8Text(child.text().get());
        else if (name == "remark")
            CheckRemark(child.text().get());
        else if (name != "meta" && name != "bounds")
            collector.Add(name, XmlElement(child, collector));
    }
    return collector.Finish();
}

// Overpass's JSON: {"version", "generator", "osm3s": {"copyright"}, "elements": [{"type", "id", "lat", "lon",
// "tags": {key: value}, "nodes": [id], "geometry": [{"lat", "lon"}], "members": [{"type", "ref", "role"}]}],
// "remark"}

Json JsonElement(const Json& element, Collector& collector) {
    Json json = Json::Object{{"id", element["id"]}};
    Json::Array tags;
    for (const auto& [key, value] : element["tags"].Members())
        tags.emplace_back(Json::Object{{"k", key}, {"v", value.AsText()}});
    json.Set("tags", std::move(tags));
    const std::string kind = element["type"].AsText();
    if (kind == "node") {
        for (const char* key : {"lat", "lon"})
            if (element.Has(key))
                json.Set(key, element[key]);
    } else if (kind == "way") {
        Json::Array references;
        const Json& geometry = element["geometry"];
        for (std::size_t i = 0; i < element["nodes"].Items().size(); ++i) {
            const Json& reference = element["nodes"][i];
            if (const Json& place = geometry[i]; place.IsObject())
                collector.AddPosition(reference, place["lat"].AsText(), place["lon"].AsText());
            references.emplace_back(Json::Object{{"ref", reference}});
        }
        json.Set("nd", std::move(references));
    } else if (kind == "relation") {
        Json::Array members;
        for (const Json& member : element["members"].Items())
            members.emplace_back(
                Json::Object{{"type", member["type"]}, {"ref", member["ref"]}, {"role", member["role"]}});
        json.Set("members", std::move(members));
    }
    return json;
}

Osm ReadJson(std::string_view text) try {
    Collector collector;
    // Replies run to hundreds of megabytes: each element is converted as soon as it is read.
    const Json reply = Json::ParseStreaming(text, "elements", [&](Json& element) {
        collector.Add(element["type"].AsText(), JsonElement(element, collector));
    });
    if (!reply.Has("elements")) {
        Osm osm{Osm::Untagged::Keep};
        osm.SetJson(reply);
        return osm;
    }
    CheckRemark(reply["remark"].AsText());
    collector.osm.version = reply["version"].AsText();
    collector.osm.generator = reply["generator"].AsText();
    collector.osm.note = reply["osm3s"]["copyright"].AsText();
    return collector.Finish();
} catch (const JsonError& error) {
    throw JsonError(fmt::format("The reply cannot be read: {}", error.what()));
}

} // namespace

Osm ReadOverpassReply(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos)
        throw OverpassReplyError("The reply is empty");
    return text[start] == '<' ? ReadXml(text) : ReadJson(text);
}

} // namespace Morvana

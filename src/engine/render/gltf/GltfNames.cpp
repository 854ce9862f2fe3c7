/*
 * Gives nodes of a glTF file new names, in the JSON text form as well as the binary one, by
 * parsing the document, setting names and writing it out again. A binary file is split into its
 * document and the bytes behind it, and joined again with those bytes untouched. A tree built from
 * the nodes before anything changes answers which nodes a key means and which nodes are siblings.
 * All checks throw before the first name is set, so a caller gets either a complete result or an
 * exception.
 */
#include "engine/render/gltf/GltfNames.h"
#include "engine/base/Json.h"

#include <fmt/format.h>

#include <map>
#include <optional>
#include <ranges>
#include <stdexcept>

namespace Engine {

namespace {

// The first byte of the file is the lowest one here, 0x67 or "g", since Word reads and AppendWord
// writes the lowest byte first.
constexpr std::uint32_t kMagic = 0x46546C67; // "glTF"
constexpr std::uint32_t kJsonChunk = 0x4E4F534A;
constexpr size_t kHeaderSize = 12;
constexpr size_t kChunkHeaderSize = 8;

// Goes from the highest byte down, so the result is the same on any machine: the bytes 2, 0, 0, 0
// give 2. The caller must have checked that four bytes follow from `at`.
std::uint32_t Word(ByteView bytes, size_t at) {
    std::uint32_t word = 0;
    for (int i = 3; i >= 0; --i)
        word = word << 8 | bytes[at + i];
    return word;
}

void AppendWord(Bytes& bytes, size_t word) {
    bytes.insert(bytes.end(),
                 {std::uint8_t(word), std::uint8_t(word >> 8), std::uint8_t(word >> 16), std::uint8_t(word >> 24)});
}

// The size is tested first because Word reads four bytes unchecked. A shorter file counts as text.
bool IsBinary(ByteView file) {
    return file.size() >= 4 && Word(file, 0) == kMagic;
}

/// The binary file's document, and what follows it, as they stand.
struct BinaryParts {
    // Both members are views, so the file's bytes must outlive them.
    std::string_view document;
    ByteView rest;
};

// Each check makes the next read or subtraction valid, so their order matters. With a length of
// 100 and a document of 60 bytes, the document is bytes 20 to 79 and the rest is the 20 bytes from
// 80. Bytes past the stated length are dropped.
BinaryParts SplitBinary(ByteView file) {
    if (file.size() < kHeaderSize + kChunkHeaderSize)
        throw std::runtime_error("The binary glTF file is cut short");
    if (Word(file, 4) != 2)
        throw std::runtime_error(fmt::format("The binary glTF file has version {}, not 2", Word(file, 4)));
    const size_t length = Word(file, 8);
    if (length > file.size() || length < kHeaderSize + kChunkHeaderSize)
        throw std::runtime_error("The binary glTF file's length does not match its size");
    const size_t documentSize = Word(file, kHeaderSize);
    if (Word(file, kHeaderSize + 4) != kJsonChunk)
        throw std::runtime_error("The binary glTF file does not start with its JSON document");
    const size_t documentStart = kHeaderSize + kChunkHeaderSize;
    // The length is known to be at least both headers by now, so the subtraction cannot wrap
    // around.
    if (documentSize > length - documentStart)
        throw std::runtime_error("The binary glTF file's document runs past its end");
    return {AsText(file.subspan(documentStart, documentSize)),
            file.subspan(documentStart + documentSize, length - documentStart - documentSize)};
}

Bytes JoinBinary(std::string document, ByteView rest) {
    // Chunks must end on a multiple of four bytes, and JSON allows trailing spaces: 61 bytes
    // become 64. This has to come before the sizes are written, as both count the padding.
    document.resize((document.size() + 3) / 4 * 4, ' ');
    Bytes file;
    AppendWord(file, kMagic);
    AppendWord(file, 2);
    AppendWord(file, kHeaderSize + kChunkHeaderSize + document.size() + rest.size());
    AppendWord(file, document.size());
    AppendWord(file, kJsonChunk);
    file.insert(file.end(), document.begin(), document.end());
    file.insert(file.end(), rest.begin(), rest.end());
    return file;
}

/// The nodes' names and their tree, read defensively: a child number out of range, or a node listed twice, is left out.
struct NodeTree {
    // The first listing of a child wins: if nodes 0 and 1 both list node 2, it stays under node 0.
    // Nodes that list each other in a ring all have a parent, so none is a root and no path
    // reaches them, though a plain name still does.
    explicit NodeTree(const Json& nodes) {
        const size_t count = nodes.Size();
        names.resize(count);
        children.resize(count);
        parents.assign(count, std::nullopt);
        for (size_t node = 0; node < count; ++node) {
            names[node] = nodes[node]["name"].IsText() ? nodes[node]["name"].AsText() : "";
            for (const Json& child : nodes[node]["children"].Items()) {
                // Anything but an integer becomes -1, which the range test below rejects.
                const std::int64_t number = child.IsInteger() ? child.AsInt64() : -1;
                if (number < 0 || size_t(number) >= count || parents[number] || size_t(number) == node)
                    continue;
                parents[number] = node;
                children[node].push_back(size_t(number));
            }
        }
        for (size_t node = 0; node < count; ++node)
            if (!parents[node])
                roots.push_back(node);
    }

    // The list includes the node itself, so callers have to skip it.
    const std::vector<size_t>& Siblings(size_t node) const { return parents[node] ? children[*parents[node]] : roots; }

    /// The nodes at the end of a path of names from the roots, such as "/Project/Site".
    std::vector<size_t> Follow(std::string_view path) const {
        // Holds all nodes that match the path so far, as several may share a name. Once a step
        // matches nothing, it stays empty to the end.
        std::vector<size_t> reached;
        bool isFirst = true;
        for (const auto piece : std::views::split(path.substr(1), '/')) {
            const std::string_view step(piece.begin(), piece.end());
            std::vector<size_t> next;
            const auto take = [&](const std::vector<size_t>& candidates) {
                std::ranges::copy_if(candidates, std::back_inserter(next),
                                     [&](size_t node) { return names[node] == step; });
            };
            if (isFirst)
                take(roots);
            for (size_t parent : reached)
                take(children[parent]);
            reached = std::move(next);
            isFirst = false;
        }
        return reached;
    }

    std::vector<std::string> names;
    std::vector<std::vector<size_t>> children;
    std::vector<std::optional<size_t>> parents;
    std::vector<size_t> roots;
};

std::string ParentName(const NodeTree& tree, size_t node) {
    return tree.parents[node] ? fmt::format("under \"{}\"", tree.names[*tree.parents[node]]) : "at the root";
}

} // namespace

RenamedGltf RenameGltfNodes(ByteView file, const NodeRenames& renames) {
    const bool isBinary = IsBinary(file);
    const BinaryParts parts = isBinary ? SplitBinary(file) : BinaryParts{AsText(file), {}};
    Json document = Json::Parse(parts.document);
    Json* nodes = document.Find("nodes");
    if (!document.IsObject() || !nodes || !nodes->IsArray())
        throw std::runtime_error("The file has no nodes to rename");
    // A name given to anything else would turn it into a node, and change the file beyond its names.
    for (size_t node = 0; node < nodes->Items().size(); ++node)
        if (!nodes->Items()[node].IsObject())
            throw std::runtime_error(fmt::format("The file's node {} is not a JSON object", node));
    const NodeTree tree(*nodes);

    // Keyed by node number, so that several keys may reach the same node if they agree on its
    // name. Keys are matched against the old names throughout: renaming "A" to "B" and "B" to "A"
    // swaps them.
    std::map<size_t, std::string> newNames;
    for (const auto& [key, name] : renames) {
        if (name.empty() || name.find('/') != std::string::npos)
            throw std::runtime_error(fmt::format("\"{}\": a node's new name must not be empty nor hold a '/'", key));
        std::vector<size_t> found;
        // A leading slash makes the key a path from the roots; any other key means every node of
        // that name, wherever it is.
        if (key.starts_with('/'))
            found = tree.Follow(key);
        else
            for (size_t node = 0; node < tree.names.size(); ++node)
                if (tree.names[node] == key)
                    found.push_back(node);
        if (found.empty())
            throw std::runtime_error(fmt::format("\"{}\" names no node of the file", key));
        for (size_t node : found) {
            const auto [given, isNew] = newNames.emplace(node, name);
            if (!isNew && given->second != name)
                throw std::runtime_error(fmt::format("Node \"{}\" {} is given two names, \"{}\" and \"{}\"",
                                                     tree.names[node], ParentName(tree, node), given->second, name));
        }
    }

    const auto finalName = [&](size_t node) {
        const auto given = newNames.find(node);
        return given == newNames.end() ? tree.names[node] : given->second;
    };
    // Compares the names as they will be after all renames, so siblings can swap names, but one
    // key that matches two siblings fails. Equal names among siblings that no key touches are
    // accepted.
    for (const auto& [node, name] : newNames)
        for (size_t sibling : tree.Siblings(node))
            if (sibling != node && finalName(sibling) == name)
                throw std::runtime_error(fmt::format("Renaming \"{}\" would give two nodes {} the name \"{}\"",
                                                     tree.names[node], ParentName(tree, node), name));

    RenamedGltf result;
    const std::span<Json> items = nodes->MutableItems();
    for (const auto& [node, name] : newNames) {
        // Counts only names that really change; a node given its old name is not counted.
        result.renamed += tree.names[node] != name;
        items[node].Set("name", name);
    }
    if (isBinary) {
        result.file = JoinBinary(document.Dump(), parts.rest);
    } else {
        const std::string text = document.DumpIndented() + "\n";
        result.file.assign(text.begin(), text.end());
    }
    return result;
}

// Checks only the shape of the mapping, such as {"Wall": "North wall", "/Project/Site": "Plot"}.
// Empty names and names with a slash are rejected later, by RenameGltfNodes.
NodeRenames ParseNodeRenames(std::string_view text) {
    const Json mapping = Json::Parse(text);
    if (!mapping.IsObject())
        throw std::runtime_error("The renames must be a JSON object of old names or paths and new names");
    NodeRenames renames;
    for (const auto& [key, value] : mapping.Members()) {
        if (!value.IsText())
            throw std::runtime_error(fmt::format("\"{}\": the new name must be a text", key));
        renames.emplace_back(key, value.AsText());
    }
    return renames;
}

} // namespace Engine

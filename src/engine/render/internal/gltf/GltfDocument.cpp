/*
 * Parses a glTF or GLB file in memory and hands out its accessors and images through range checks.
 * The constructor vets size and nesting before the parser runs, then turns whatever went wrong
 * into one exception. A read begins with Reserve, which checks the accessor's number and charges
 * its count; ReadFloats and Indices then index the accessor list directly, so Reserve has to come
 * first. Element addresses come from CheckedRun, which builds on View, and ForEachElement lays
 * sparse replacements over them.
 */
#include "engine/render/internal/gltf/GltfDocument.h"

#include "engine/base/text/Text.h"

#include <cstring>

namespace Engine {
namespace {

// Depth 128 still passes, and the 129th open bracket throws.
constexpr int kMaxNesting = 128;
// The sum over all accessor reads of one document, 134,217,728 elements; an accessor read twice
// counts twice. It also bounds accessors without a buffer view, whose count no buffer limits.
constexpr size_t kMaxElements = size_t(1) << 27;
// The constructor refuses a required extension that is not listed here, while IgnoredExtensions
// merely reports one that is used.
constexpr std::string_view kSupportedExtensions[] = {"KHR_materials_unlit", "KHR_materials_emissive_strength",
                                                     "KHR_mesh_quantization"};

// Copies the bytes out, since an offset in a file need not suit the alignment of T and reading
// through a cast pointer would then be undefined. The caller must know that sizeof(T) bytes are
// there.
template <class T>
T Unaligned(const std::uint8_t* bytes) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

bool IsBinary(ByteView file) {
    return AsText(file).starts_with("glTF");
}

// A GLB begins with a 12-byte header, whose total length is at offset 8, and an 8-byte chunk
// header, whose JSON length is at offset 12; the text therefore starts at 20. A JSON length that
// is too large is cut by substr at the end of the file.
std::string_view JsonText(ByteView file) {
    constexpr size_t kHeaders = 20;
    if (!IsBinary(file))
        return AsText(file);
    // The size is tested first, as the lengths at offsets 8 and 12 can only be read once 20 bytes
    // are known to exist.
    if (file.size() < kHeaders || Unaligned<std::uint32_t>(&file[8]) > file.size())
        throw std::runtime_error("The file is cut short");
    return AsText(file).substr(kHeaders, Unaligned<std::uint32_t>(&file[12]));
}

/// The parser recurses once for each level.
void RequireShallow(std::string_view json) {
    int depth = 0;
    bool quoted = false;
    for (size_t at = 0; at < json.size(); ++at) {
        const char character = json[at];
        // Brackets within strings do not count, and a backslash there skips the next character, so
        // an escaped quote does not end the string. For {"a\"[":[ the depth ends at 2, not 3.
        if (character == '"')
            quoted = !quoted;
        else if (quoted)
            at += character == '\\';
        else
            depth += (character == '[' || character == '{') - (character == ']' || character == '}');
        if (depth > kMaxNesting)
            throw std::runtime_error("The file is nested absurdly deep");
    }
}

/// A data URI of a type that the parser does not know, which would otherwise pass for a file name.
Bytes Embedded(std::string_view uri) {
    // The 5 is the length of "data:". In "data:image/webp;base64,AAAA" the comma is at 22, so the
    // header is the 17 characters "image/webp;base64" and the type "image/webp". Without a comma
    // the header is empty and the Base64 test below throws, so comma + 1 is never computed from
    // npos.
    const std::size_t comma = uri.find(',');
    const std::string_view header = uri.substr(5, comma == std::string_view::npos ? 0 : comma - 5);
    const std::string_view type = header.substr(0, header.find(';'));
    if (type == "image/webp")
        throw std::runtime_error("A WebP image is embedded in the file: this reader decodes PNG and JPEG images only");
    if (!header.ends_with(";base64"))
        throw std::runtime_error(fmt::format("An embedded file of type \"{}\" is not in Base64", type));
    const std::optional<std::string> bytes = Text::DecodeBase64(uri.substr(comma + 1));
    if (!bytes)
        throw std::runtime_error(fmt::format("An embedded file of type \"{}\" is not valid Base64", type));
    return Bytes(bytes->begin(), bytes->end());
}

/// Serves the parser's requests for other files, and remembers why one was refused.
struct Neighbours {
    const ReadBeside& read;
    // Empty as long as no request has failed; a later failure replaces an earlier one.
    std::string failure;

    // Every file is said to exist, so that a missing one still reaches Read and its reason is
    // kept. The parser gets the address of this struct, which must therefore stay in place until
    // parsing ends.
    tinygltf::FsCallbacks Callbacks() {
        return {[](const std::string&, void*) { return true; }, [](const std::string& path, void*) { return path; },
                &Read, nullptr, this};
    }

    // Catches the exception instead of letting it pass through the parser, which only learns of it
    // as false. The constructor throws the kept message afterwards.
    static bool Read(Bytes* content, std::string*, const std::string& path, void* self) {
        Neighbours& neighbours = *static_cast<Neighbours*>(self);
        try {
            *content = path.starts_with("data:") ? Embedded(path) : neighbours.read(path);
            return true;
        } catch (const std::exception& error) {
            neighbours.failure = error.what();
            return false;
        }
    }
};

/// Keeps the file undecoded. For an image in a buffer the parser passes a range that it has not checked.
bool KeepImage(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes, int size,
               void*) {
    // An image in a buffer is left alone here, because ImageFile fetches it later through View,
    // which does check the range.
    if (image->bufferView < 0)
        image->image.assign(bytes, bytes + size);
    return true;
}

// Doubles, at 8 bytes, are refused along with unknown types. The result is 1 to 4, so it never
// gives CheckedRun a zero stride to divide by.
size_t ComponentSize(int type) {
    const int size = tinygltf::GetComponentSizeInBytes(type);
    if (size < 1 || size > 4)
        throw std::runtime_error(fmt::format("An accessor has components of the unknown type {}", type));
    return size;
}

// Serves both the indices of primitives and the places of sparse accessors.
std::uint32_t ReadIndex(const std::uint8_t* bytes, int type) {
    switch (type) {
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return *bytes;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return Unaligned<std::uint16_t>(bytes);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        return Unaligned<std::uint32_t>(bytes);
    default:
        throw std::runtime_error("Indices must be unsigned integers");
    }
}

// A normalized value is divided by the largest of its type: 51 as an unsigned byte gives 51 / 255
// = 0.2. A signed byte of -128 would give about -1.008, hence the lower bound of -1. Other values
// are passed on as whole numbers.
template <class Integer>
float ReadInteger(const std::uint8_t* bytes, bool normalized) {
    const float value = Unaligned<Integer>(bytes);
    return normalized ? std::max(value / std::numeric_limits<Integer>::max(), -1.f) : value;
}

float ReadFloat(const std::uint8_t* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
        return Unaligned<float>(bytes);
    case TINYGLTF_COMPONENT_TYPE_BYTE:
        return ReadInteger<std::int8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return ReadInteger<std::uint8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT:
        return ReadInteger<std::int16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return ReadInteger<std::uint16_t>(bytes, accessor.normalized);
    default:
        throw std::runtime_error("A vertex attribute cannot be made of 32-bit integers");
    }
}

} // namespace

GltfDocument::GltfDocument(ByteView file, const ReadBeside& readBeside) {
    // The parser takes the size as an unsigned int, and the conversion below would silently drop
    // the higher bits.
    if (file.size() > UINT32_MAX)
        throw std::runtime_error("The file is larger than 4 GiB");
    if (AsText(file).find_first_not_of(" \t\r\n") == std::string_view::npos)
        throw std::runtime_error("The file is empty");
    // Has to run before the parser, whose recursion it limits.
    RequireShallow(JsonText(file));
    Neighbours neighbours{readBeside};
    tinygltf::TinyGLTF parser;
    parser.SetFsCallbacks(neighbours.Callbacks());
    parser.SetImageLoader(&KeepImage, nullptr);

    std::string error;
    std::string warning;
    const auto size = unsigned(file.size());
    const bool parsed = IsBinary(file)
                            ? parser.LoadBinaryFromMemory(&mModel, &error, &warning, file.data(), size)
                            : parser.LoadASCIIFromString(&mModel, &error, &warning, AsText(file).data(), size, "");
    // Comes before the other two checks, so that an unsupported extension is named even when
    // parsing failed too, provided the parser had read the list by then.
    for (const std::string& extension : mModel.extensionsRequired) {
        if (std::ranges::count(kSupportedExtensions, extension) == 0)
            throw std::runtime_error(fmt::format("The required extension {} is not supported", extension));
    }
    // Tested apart from the parser's result, so a refused file counts as an error whatever the
    // parser made of it.
    if (!neighbours.failure.empty())
        throw std::runtime_error(neighbours.failure);
    if (!parsed)
        throw std::runtime_error("Not a valid glTF file: " + error.substr(0, error.find('\n')));
}

std::vector<std::string> GltfDocument::IgnoredExtensions() const {
    std::vector<std::string> ignored;
    for (const std::string& extension : mModel.extensionsUsed) {
        if (std::ranges::count(kSupportedExtensions, extension) == 0)
            ignored.push_back(extension);
    }
    return ignored;
}

// The view borrows the document's memory and must not outlive it.
ByteView GltfDocument::ImageFile(int index) const {
    const tinygltf::Image& image = Item(mModel.images, index, "image");
    return image.bufferView < 0 ? ByteView(image.image) : View(image.bufferView);
}

// Visits the base elements first and the sparse replacements after them, so the later visit wins:
// with 4 elements and a replacement for number 2, the order is 0, 1, 2, 3, 2. Without a buffer
// view only the replacements are visited, and the rest keeps what the caller's list was filled
// with.
template <class Visit>
void GltfDocument::ForEachElement(const tinygltf::Accessor& accessor, Visit visit) const {
    const size_t size = ComponentSize(accessor.componentType) * tinygltf::GetNumComponentsInType(accessor.type);
    if (accessor.bufferView >= 0) {
        const Run run = CheckedRun(accessor.bufferView, accessor.byteOffset, accessor.count, size);
        for (size_t index = 0; index < accessor.count; ++index)
            visit(index, run.first + index * run.stride);
    }
    if (!accessor.sparse.isSparse)
        return;

    // The names are bound in the order in which the library declares the fields, not by name.
    const auto& [count, isSparse, indices, values] = accessor.sparse;
    // A negative count turns into a huge size_t and is refused by CheckedRun, as is zero.
    const Run places = CheckedRun(indices.bufferView, indices.byteOffset, count, ComponentSize(indices.componentType));
    const Run run = CheckedRun(values.bufferView, values.byteOffset, count, size);
    for (int entry = 0; entry < count; ++entry) {
        const size_t index = ReadIndex(places.first + entry * places.stride, indices.componentType);
        // The visitors write to their list at this index without a check of their own.
        if (index >= accessor.count)
            throw std::runtime_error("An index of a sparse accessor is out of range");
        visit(index, run.first + entry * run.stride);
    }
}

std::vector<std::uint32_t> GltfDocument::Indices(int index) {
    // Reserve throws for a bad accessor number before the next line uses it unchecked.
    std::vector<std::uint32_t> indices(Reserve(index));
    const tinygltf::Accessor& accessor = mModel.accessors[index];
    ForEachElement(accessor, [&](size_t at, const std::uint8_t* bytes) {
        indices[at] = ReadIndex(bytes, accessor.componentType);
    });
    return indices;
}

size_t GltfDocument::Reserve(int index) {
    const tinygltf::Accessor& accessor = Item(mModel.accessors, index, "accessor");
    // An element size of 1 is a cheap lower bound that stops an absurd count before the caller
    // allocates for it. The read itself checks again with the true size.
    if (accessor.bufferView >= 0)
        CheckedRun(accessor.bufferView, accessor.byteOffset, accessor.count, 1);
    // The total never exceeds the limit, so the subtraction cannot wrap. After 100,000,000
    // elements, up to 34,217,728 more are allowed.
    if (accessor.count > kMaxElements - mElementsRead)
        throw std::runtime_error("The model has too many vertices");
    mElementsRead += accessor.count;
    return accessor.count;
}

// The destination needs room for count * width floats. Components beyond the width are skipped,
// and missing ones are not written: with 3 components and a width of 4, element 2 fills floats 8
// to 10 and leaves 11 at its fill value.
void GltfDocument::ReadFloats(int index, float* destination, int width) const {
    const tinygltf::Accessor& accessor = mModel.accessors[index];
    const size_t size = ComponentSize(accessor.componentType);
    const int components = std::min(width, tinygltf::GetNumComponentsInType(accessor.type));
    if (accessor.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT && components == width &&
        components == tinygltf::GetNumComponentsInType(accessor.type) && !accessor.sparse.isSparse &&
        accessor.bufferView >= 0) {
        // Floats packed as the vectors are, as most files have them: one copy for all.
        const Run run = CheckedRun(accessor.bufferView, accessor.byteOffset, accessor.count, size * components);
        // Interleaved data has a larger stride and goes the slower way below.
        if (run.stride == size * components) {
            std::memcpy(destination, run.first, accessor.count * run.stride);
            return;
        }
    }
    ForEachElement(accessor, [&](size_t at, const std::uint8_t* bytes) {
        for (int component = 0; component < components; ++component)
            destination[at * width + component] = ReadFloat(bytes + component * size, accessor);
    });
}

ByteView GltfDocument::View(int index) const {
    const tinygltf::BufferView& view = Item(mModel.bufferViews, index, "buffer view");
    const ByteView buffer = Item(mModel.buffers, view.buffer, "buffer").data;
    // Compares with what is left rather than adding offset and length, which could overflow. In a
    // buffer of 100 bytes, offset 90 leaves 10, so a length of 20 throws.
    if (view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset)
        throw std::runtime_error(fmt::format("Buffer view {} reaches beyond its buffer", index));
    return buffer.subspan(view.byteOffset, view.byteLength);
}

GltfDocument::Run GltfDocument::CheckedRun(int view, size_t offset, size_t count, size_t elementSize) const {
    const ByteView bytes = View(view);
    // A byteStride of 0 means packed elements, and max turns it into the element size. View has
    // already checked the index used here.
    const size_t stride = std::max(mModel.bufferViews[view].byteStride, elementSize);
    const size_t room = bytes.size() - std::min(offset, bytes.size());
    // The last element needs only its own size, not a whole stride. With 44 bytes, stride 16 and
    // elements of 12, (44 - 12) / 16 = 2, so 3 elements fit and 4 do not. The first two tests keep
    // both subtractions from wrapping, and an offset past the end leaves no room and throws.
    if (count == 0 || room < elementSize || count - 1 > (room - elementSize) / stride)
        throw std::runtime_error(fmt::format("An accessor reaches beyond buffer view {}", view));
    return {bytes.data() + offset, stride};
}

} // namespace Engine

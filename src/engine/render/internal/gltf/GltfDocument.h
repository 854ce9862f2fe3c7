#pragma once

// For the sources of this folder only.

#include "engine/render/internal/gltf/Gltf.h"

#include <fmt/format.h>
#include <tiny_gltf.h>

namespace Engine {

/// A parsed glTF file. The parser checks no reference and no range, so all access goes through here.
class GltfDocument {
public:
    GltfDocument(ByteView file, const ReadBeside& readBeside);

    const tinygltf::Model* operator->() const { return &mModel; }

    template <class T>
    static const T& Item(const std::vector<T>& list, int index, std::string_view kind) {
        if (index < 0 || index >= std::ssize(list))
            throw std::runtime_error(fmt::format("There is no {} number {}", kind, index));
        return list[index];
    }

    /// The extensions that the file uses, does not require and this reader does not know: it is shown without them.
    std::vector<std::string> IgnoredExtensions() const;

    /// The encoded file of an image.
    ByteView ImageFile(int image) const;

    /// The elements of an accessor as vectors of floats; a component that it lacks keeps the value in `fill`.
    template <class Vector>
    std::vector<Vector> Vectors(int accessor, Vector fill = {}) {
        std::vector<Vector> vectors(Reserve(accessor), fill);
        ReadFloats(accessor, reinterpret_cast<float*>(vectors.data()), sizeof(Vector) / sizeof(float));
        return vectors;
    }

    std::vector<std::uint32_t> Indices(int accessor);

private:
    /// Elements at a constant distance from each other, all known to lie within their buffer.
    struct Run {
        const std::uint8_t* first;
        size_t stride;
    };

    /// The accessor's number of elements, charged to what one file may ask for.
    size_t Reserve(int accessor);
    void ReadFloats(int accessor, float* destination, int width) const;
    ByteView View(int view) const;
    Run CheckedRun(int view, size_t offset, size_t count, size_t elementSize) const;
    template <class Visit>
    void ForEachElement(const tinygltf::Accessor& accessor, Visit visit) const;

    tinygltf::Model mModel;
    size_t mElementsRead = 0;
};

} // namespace Engine

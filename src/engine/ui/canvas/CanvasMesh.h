#pragma once

#include "engine/ui/canvas/UiBatcher.h"

namespace Engine {

class Canvas;

/// How much work the UI has caused so far.
struct UiCounters {
    uint64_t meshesBuilt = 0;
    uint64_t canvasesBatched = 0;

    static UiCounters& Get();
};

/// The batched triangles of one canvas on the GPU, kept for as long as the canvas looks the same.
class CanvasMesh {
public:
    CanvasMesh() = default;
    CanvasMesh(const CanvasMesh&) = delete;
    ~CanvasMesh();

    /// Rebuilds what has changed. Needs the GL context.
    void Update(const Canvas& canvas);
    /// Valid until the scene next changes.
    const std::vector<UiBatches::Batch>& Batches() const { return mBatches; }
    void Bind() const;
    /// Rises whenever the triangles change.
    uint64_t Revision() const { return mRevision; }

private:
    void Collect(const Canvas& canvas);
    void Upload(const UiBatches& batched);

    std::vector<UiDrawItem> mItems;
    std::vector<UiDrawItem> mItemsOnGpu;
    std::vector<UiBatches::Batch> mBatches;
    uint64_t mRevision = 0;
    unsigned mVertexArray = 0;
    unsigned mBuffers[2] = {};
};

} // namespace Engine

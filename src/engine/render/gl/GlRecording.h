#pragma once

#include "engine/image/Bitmap.h"

#include <memory>

namespace Engine {

/// The calls of a stretch of drawing that drew, cleared or copied pixels, each with all the GL state that it depended
/// on as GL itself reported it, so that they can be issued again with bare GL calls against the same GL objects: what
/// the driver must at least be asked to draw the same. For measuring the engine against that.
class GlRecording {
public:
    /// Records the calls made from now on through the helpers of Gl.h, on the current context, until `Stop`.
    static void Start();
    static GlRecording Stop();

    GlRecording(GlRecording&&) noexcept;
    GlRecording& operator=(GlRecording&&) noexcept;
    ~GlRecording();

    int Draws() const;
    /// All the calls: draws, clears, copies between framebuffers and mip map generations.
    int Calls() const;

    /// Issues the calls again, in their order, each after only the state that differs from what the calls before it
    /// left: all of it before the first call, and before the first use of each program, texture and framebuffer.
    void Replay() const;
    /// Clears all that the calls drew into to a colour and depth that no drawing leaves, so that only a replay that
    /// draws it all again gives back the picture. What the engine kept there is lost until then.
    void Spoil() const;
    /// The pixels that the framebuffer which the last call drew into holds now, from its bottom left. It must not be
    /// multisampled.
    Bitmap ReadLastTarget(int width, int height) const;

    struct Data;

private:
    explicit GlRecording(std::unique_ptr<Data> data);

    std::unique_ptr<Data> mData;
};

} // namespace Engine

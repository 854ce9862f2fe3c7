/*
 * Keeps a picture's pixels, the file they can be decoded from and the GL texture made of them in
 * step. The factories read just the size where they can and leave the pixels to Decode, which
 * Pixels, EditPixels and Upload call first. Bind uploads what the GPU lacks, then brings mip maps
 * and sampling up to date. EditPixels and SetPixels drop the file, raise the revision and clear
 * mUploaded, so that the next Bind sends the picture again.
 */
#include "engine/render/Texture.h"

#include "engine/assets/Content.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/image/Resize.h"
#include "engine/render/gl/Gl.h"

namespace Engine {
namespace {

PerRun<Shared<Texture>> white;

void Send(const Bitmap& pixels) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.Width(), pixels.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.Pixels().data());
}

} // namespace

// A 4 × 2 picture of 4-byte pixels takes 32 bytes, and with mip maps 32 + 8 + 4 = 44. Widening
// before the product keeps large sizes from overflowing int.
std::int64_t ImageBytes(int width, int height, int pixelBytes, bool withMips) {
    std::int64_t bytes = std::int64_t(width) * height * pixelBytes;
    while (withMips && (width > 1 || height > 1)) {
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
        bytes += std::int64_t(width) * height * pixelBytes;
    }
    return bytes;
}

Texture::Texture(Bitmap pixels) : mPixels(std::move(pixels)) {}

Texture::~Texture() {
    // Without a name it was never bound, and there may be no context to call.
    if (mName)
        glDeleteTextures(1, &mName);
}

const Shared<Texture>& Texture::White() {
    if (!*white)
        *white = MakeAsset<Texture>(Bitmap(1, 1, {255, 255, 255, 255}));
    return *white;
}

Shared<Texture> Texture::FromFile(Bytes file) {
    // Without a size, Width and Height could not answer before decoding, so such a file is decoded
    // now.
    const std::optional<ImageSize> size = ReadImageSize(file);
    if (!size)
        return MakeAsset<Texture>(DecodeImage(file));
    Shared<Texture> texture = MakeAsset<Texture>();
    texture->mFile = std::move(file);
    texture->mFileSize = *size;
    return texture;
}

Shared<Texture> Texture::FromContentFile(const AssetFile& file) {
    // Enough for the headers that come before the size, but for large metadata.
    constexpr std::size_t kStart = 1 << 16;
    std::optional<ImageSize> size;
    const Bytes start = file.Start(kStart);
    try {
        size = ReadImageSize(start);
    } catch (const ImageError&) {
        // A start shorter than asked for is the whole file, so the error is final; otherwise the
        // cut may have caused it, and the full contents decide.
        if (start.size() < kStart)
            throw;
    }
    if (!size) {
        // A TIFF file, or a header that goes on beyond the start.
        size = ReadImageSize(file.Contents());
        if (!size)
            return MakeAsset<Texture>(DecodeImage(file.Contents()));
    }
    Shared<Texture> texture = MakeAsset<Texture>();
    texture->mReadsContent = true;
    texture->mFileSize = *size;
    return texture;
}

const Bitmap& Texture::Pixels() const {
    Decode();
    mPixelsRead = true;
    return mPixels;
}

Bitmap& Texture::EditPixels() {
    // Decoding comes first, for once the file is forgotten there is nothing to decode. The pixels
    // are then the only copy, and Upload keeps them.
    Decode();
    ForgetFile();
    NoteChange();
    mUploaded = false;
    return mPixels;
}

void Texture::SetPixels(Bitmap pixels) {
    ForgetFile();
    mMissing = false;
    NoteChange();
    mUploaded = false;
    mPixels = std::move(pixels);
}

void Texture::ForgetFile() const {
    mFile = {};
    mReadsContent = false;
}

void Texture::Decode() const {
    if (!HasFile() || !mPixels.IsEmpty())
        return;
    try {
        if (!mReadsContent) {
            mPixels = DecodeImage(mFile);
        } else if (Content* const content = Source()) {
            mPixels = DecodeImage(content->Read(Path()));
            // Width and Height have already given out the size from loading, so a file of another
            // size counts as unreadable.
            if (mPixels.Width() != mFileSize.width || mPixels.Height() != mFileSize.height)
                throw ImageError(fmt::format("it was {} × {} pixels when it loaded, and is now {} × {}",
                                             mFileSize.width, mFileSize.height, mPixels.Width(), mPixels.Height()));
        } else {
            throw ContentError("its content has been closed");
        }
    } catch (const std::exception& error) {
        // Its header was sound when it loaded; what follows is not, or the file has gone, and it shows as transparent.
        Log::Error("Cannot read the picture {}: {}", Address(), error.what());
        // The same size as before, because Width and Height turn to these pixels once the file is
        // forgotten.
        mPixels = Bitmap(mFileSize.width, mFileSize.height);
        ForgetFile();
        mMissing = true;
    }
}

// The new revision alters the fingerprint, and the cleared flag makes a trilinear Bind build the
// mip maps again.
void Texture::NoteChange() {
    NoteDrawn();
    mHasMips = false;
}

void Texture::CountGpuBytes() {
    // 8-bit RGBA, as all of them; a cube has six faces.
    const int faces = GlTarget() == GL_TEXTURE_CUBE_MAP ? 6 : 1;
    mGpuBytes.Set((mUploaded ? faces * ImageBytes(mGpuWidth, mGpuHeight, 4, mHasMips) : 0) + BufferBytes());
}

bool Texture::Bind(int unit, TextureWrap usualWrap) {
    if (!mName) {
        Window::RequireContext();
        glGenTextures(1, &mName);
    }
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GlTarget(), mName);
    if (!mUploaded) {
        Upload();
        mUploaded = true;
        // Pictures above the limit are scaled down to it, and render textures throw.
        const int limit =
            GlInteger(GlTarget() == GL_TEXTURE_CUBE_MAP ? GL_MAX_CUBE_MAP_TEXTURE_SIZE : GL_MAX_TEXTURE_SIZE);
        // At least 1, as an empty picture is sent as a single pixel.
        mGpuWidth = std::clamp(Width(), 1, limit);
        mGpuHeight = std::clamp(Height(), 1, limit);
        CountGpuBytes();
    }
    // Built once per change, and only for this filter: a bilinear texture switched to trilinear
    // gets them at its next Bind.
    if (filter == TextureFilter::Trilinear && !std::exchange(mHasMips, true)) {
        GlGenerateMipmap(GlTarget());
        CountGpuBytes();
    }

    // GL keeps these settings with the texture, so they are sent only when they differ; the first
    // Bind finds none stored and sends them.
    const Sampling sampling{wrap == TextureWrap::Usual ? usualWrap : wrap, filter, mipBias};
    if (std::exchange(mSampling, sampling) != sampling)
        Apply(sampling);
    return !mMissing;
}

void Texture::Upload() {
    Decode();
    const int limit = GlInteger(GL_MAX_TEXTURE_SIZE);
    // Each side is limited by itself: with a limit of 8192, 10000 × 2000 becomes 8192 × 2000, and
    // texture coordinates still span the whole picture.
    if (mPixels.IsEmpty())
        Send(Bitmap(1, 1));
    else if (Width() > limit || Height() > limit)
        Send(ResizeBox(mPixels, std::min(Width(), limit), std::min(Height(), limit)));
    else
        Send(mPixels);
    // The GPU has them now, and the file can give them again.
    if (HasFile() && !mPixelsRead)
        mPixels = {};
}

unsigned Texture::GlTarget() const {
    return GL_TEXTURE_2D;
}

void Texture::Apply(const Sampling& sampling) const {
    // Both tables are indexed by their enums, so the orders must match; a wrap still left as Usual
    // clamps.
    constexpr GLint kWraps[] = {GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE, GL_REPEAT, GL_MIRRORED_REPEAT};
    constexpr GLint kReductions[] = {GL_NEAREST, GL_LINEAR, GL_LINEAR_MIPMAP_LINEAR};
    const GLenum target = GlTarget();
    glTexParameteri(target, GL_TEXTURE_WRAP_S, kWraps[int(sampling.wrap)]);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, kWraps[int(sampling.wrap)]);
    if (target == GL_TEXTURE_CUBE_MAP)
        glTexParameteri(target, GL_TEXTURE_WRAP_R, kWraps[int(sampling.wrap)]);
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, kReductions[int(sampling.filter)]);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, sampling.filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR);
    glTexParameterf(target, GL_TEXTURE_MIN_LOD, sampling.mipBias);
}

void Texture::Describe(Type<Texture>& type) {
    type.Setting("wrap", &Texture::wrap)
        .Setting("filter", &Texture::filter)
        .Setting("mipBias", &Texture::mipBias)
        .Property("pixelWidth", &Texture::Width)
        .Property("pixelHeight", &Texture::Height);
}

} // namespace Engine

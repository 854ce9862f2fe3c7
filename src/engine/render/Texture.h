#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/LiveBytes.h"
#include "engine/base/LiveCount.h"
#include "engine/image/Bitmap.h"
#include "engine/image/Codecs.h"
#include "engine/render/Fingerprint.h"

#include <optional>

namespace Engine {

class AssetFile;

/// `Usual` leaves it to the user: materials repeat a texture, the UI clamps it.
enum class TextureWrap { Usual, Clamp, Repeat, Mirror };

/// Only `Trilinear` uses mip maps.
enum class TextureFilter { Nearest, Bilinear, Trilinear };

/// What a picture of `width` × `height` pixels of `pixelBytes` each takes, with the mip maps down to 1 × 1 if asked.
std::int64_t ImageBytes(int width, int height, int pixelBytes, bool withMips = false);

/// A picture that can be drawn; v = 0 is its bottom. It goes to the GPU when it is first drawn, and again after a
/// change. PNG, JPEG and TIFF files load as textures; a PNG or JPEG file of content is read again and decoded only when
/// its picture is first drawn or read.
class Texture : public Asset {
public:
    TextureWrap wrap = TextureWrap::Usual;
    TextureFilter filter = TextureFilter::Trilinear;
    /// How many of the finest mip levels are left out.
    float mipBias = 0;

    explicit Texture(Bitmap pixels = {});
    Texture(const Texture&) = delete;
    ~Texture() override;

    static const Shared<Texture>& White();
    /// Keeps a PNG or JPEG file as it is, and decodes it when it is first drawn or its pixels are read; once drawn,
    /// only the file stays, until someone reads the pixels. Other files are decoded at once. Throws `ImageError` for a
    /// file that cannot be a picture.
    static Shared<Texture> FromFile(Bytes file);
    /// For the importer of content's files: reads only the size of a PNG or JPEG file from its start, and the file
    /// itself from its content when its picture is first drawn or read, and after a drawing only if someone reads the
    /// pixels again. Other files are decoded at once. Throws `ImageError` for a file that cannot be a picture, and
    /// `ContentError`.
    static Shared<Texture> FromContentFile(const AssetFile& file);

    virtual int Width() const { return HasFile() ? mFileSize.width : mPixels.Width(); }
    virtual int Height() const { return HasFile() ? mFileSize.height : mPixels.Height(); }

    /// The file that it was made from by `FromFile`, for as long as its pixels are those of the file; otherwise empty.
    ByteView File() const { return mFile; }
    /// Decodes the file first, if need be.
    const Bitmap& Pixels() const;
    /// For a change made now: ask again for the next one.
    Bitmap& EditPixels();
    void SetPixels(Bitmap pixels);

    /// For code that draws: makes it the texture of a unit. A picture above the GPU's limit is scaled down. False for
    /// a picture whose file could not be read or decoded when it was needed, which was logged and shows transparent;
    /// materials draw as without it.
    bool Bind(int unit, TextureWrap usualWrap = TextureWrap::Clamp);
    /// Whether it has been drawn since it was made or last changed.
    bool IsUploaded() const { return mUploaded; }
    void AddTo(Fingerprint& print) const { print.Add(Id(), mRevision, wrap, filter, mipBias); }

    static void Describe(Type<Texture>& type);

protected:
    /// Brings the bound GL texture up to date.
    virtual void Upload();
    /// GL_TEXTURE_2D, or another kind of GL texture.
    virtual unsigned GlTarget() const;
    unsigned GlName() const { return mName; }
    /// For a change to the pixels that leaves the mip maps as they were.
    void NoteDrawn() { ++mRevision; }
    void NoteChange();
    /// What the GPU holds for it beside its pixels and their mip maps, such as the buffers that cameras draw into.
    virtual std::int64_t BufferBytes() const { return 0; }
    /// Counts again what the GPU holds of it, for the statistics; for a change of its buffers.
    void CountGpuBytes();

private:
    struct Sampling {
        TextureWrap wrap;
        TextureFilter filter;
        float mipBias;

        bool operator==(const Sampling&) const = default;
    };

    void Apply(const Sampling& sampling) const;
    bool HasFile() const { return !mFile.empty() || mReadsContent; }
    void ForgetFile() const;
    void Decode() const;

    mutable Bitmap mPixels;
    /// The file that the pixels are decoded from, for as long as they are the same: its bytes, or its path in the
    /// content that it was loaded from.
    mutable Bytes mFile;
    mutable bool mReadsContent = false;
    ImageSize mFileSize;
    /// Its file could not be read or decoded when it was needed.
    mutable bool mMissing = false;
    /// Pixels that someone has read are kept after they have gone to the GPU.
    mutable bool mPixelsRead = false;
    unsigned mName = 0;
    std::uint64_t mRevision = 0;
    bool mUploaded = false;
    bool mHasMips = false;
    /// Of the pixels that the GPU has, which a picture above its limit has fewer of.
    int mGpuWidth = 0;
    int mGpuHeight = 0;
    std::optional<Sampling> mSampling;
    LiveCount<Texture> mCount;
    LiveBytes<Texture> mGpuBytes;
};

} // namespace Engine

#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Files.h"

#include <memory>

namespace Engine {

class FontFace;

/// A font of the author's own: ".ttf" and ".otf" files load as one. Bold and italic are imitated.
class Font : public Asset {
public:
    /// Throws when the bytes are no scalable font.
    explicit Font(Bytes file);

    const std::shared_ptr<const FontFace>& Face() const { return mFace; }

private:
    std::shared_ptr<const FontFace> mFace;
};

} // namespace Engine

/*
 * Turns a font file's bytes into one face that can be shared.
 */
#include "engine/ui/text/Font.h"

#include "engine/ui/text/FontFace.h"

namespace Engine {

Font::Font(Bytes file) : mFace(std::make_shared<FontFace>(std::move(file))) {}

} // namespace Engine

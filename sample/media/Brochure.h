#pragma once

#include "engine/image/Bitmap.h"

#include <string>
#include <vector>

namespace Media {

struct BrochurePicture {
    Engine::Bitmap picture;
    std::string name;
};

/// Writes a PDF of three landscape A4 pages: a cover, the residence and its garden, the homes. Throws on failure.
void WriteBrochure(const std::string& path, const std::vector<BrochurePicture>& pictures);

/// A small picture of the brochure's cover on a pale ground, for its thumbnail.
Engine::Bitmap BrochureThumbnail(const Engine::Bitmap& cover, int width, int height);

} // namespace Media

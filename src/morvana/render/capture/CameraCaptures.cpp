/*
 * Draws the camera beside the component once for each configured resolution and saves each picture
 * through ACameraCapture::Save, which builds the name, picks the encoder and calls WriteCapture.
 * The flat capture can draw at a different size and resize the result, while the panorama capture
 * draws at the item's width and adds panorama metadata.
 */
#include "morvana/render/capture/CameraCaptures.h"

#include "engine/image/Codecs.h"
#include "engine/image/Panorama.h"
#include "engine/image/Resize.h"
#include "morvana/render/internal/capture/CaptureFiles.h"

using namespace Engine;

namespace Morvana {

void ACameraCapture::Save(const Bitmap& picture, const std::string& folder, const std::string& suffix,
                          std::string_view metadata) const {
    // Folder "out", filename "Capture" and suffix "_small" give "out/Capture_small.jpg". Items of
    // one component differ in the suffix alone, so each needs its own or they share a path.
    const std::string stem = folder + "/" + filename + suffix;
    // WriteCapture's result is dropped on purpose of the loop in CaptureNow: a file error is
    // logged there and the remaining resolutions still follow.
    if (format == CaptureFormat::png)
        WriteCapture(stem + ".png", EncodePng(picture, metadata));
    else
        WriteCapture(stem + ".jpg", EncodeJpeg(picture, kDefaultJpegQuality, metadata));
}

void ACameraCapture::Describe(Type<ACameraCapture>& type) {
    type.Setting("format", &ACameraCapture::format)
        .Setting("filename", &ACameraCapture::filename)
        .Operation("CaptureNow", &ACameraCapture::CaptureNow);
}

void CaptureCameraBehaviour::CaptureNow(const std::string& path) {
    for (const CaptureCameraItem& item : resolutions) {
        if (useResampling) {
            // The longer side drawn is a fixed length, not a multiple of the item's size. With a
            // base of 2048, an item of 1024 by 512 is drawn at 2048 by 1024 and halved, but one of
            // 4096 by 4096 is drawn at 2048 by 2048 and enlarged.
            const IntVector2 drawn = ScaleToLongestSide(item.size, baseResamplingSize);
            const Bitmap picture = GetCamera().RenderToBitmap(drawn.x, drawn.y, 1);
            Save(ResizeBox(picture, item.size.x, item.size.y), path, item.suffixName);
        } else {
            Save(GetCamera().RenderToBitmap(item.size.x, item.size.y), path, item.suffixName);
        }
    }
}

Shared<Texture> CaptureCameraBehaviour::GetRTPixels(RenderTexture& renderTexture) {
    return MakeAsset<Texture>(renderTexture.Read());
}

void CaptureCameraBehaviour::CaptureCameraItem::Describe(Type<CaptureCameraItem>& type) {
    // The outer name is part of the type's name because both capture classes have a nested
    // CaptureCameraItem.
    type.Named("CaptureCameraBehaviour.CaptureCameraItem")
        .Setting("suffixName", &CaptureCameraItem::suffixName)
        .Setting("size", &CaptureCameraItem::size)
        .Setting("updateTexture", &CaptureCameraItem::updateTexture);
}

void CaptureCameraBehaviour::Describe(Type<CaptureCameraBehaviour>& type) {
    type.Inherits<ACameraCapture>()
        .Requires<Camera>()
        .Setting("createSceneFolder", &CaptureCameraBehaviour::createSceneFolder)
        .Setting("useResampling", &CaptureCameraBehaviour::useResampling)
        .Setting("baseResamplingSize", &CaptureCameraBehaviour::baseResamplingSize)
        .Setting("resolutions", &CaptureCameraBehaviour::resolutions);
}

void CaptureCamera360Equirectangular::CaptureNow(const std::string& path) {
    for (const CaptureCameraItem& item : resolutions) {
        const Bitmap panorama = GetCamera().RenderPanorama(item.size);
        // The item gives just the width, so the metadata takes both sides from the finished
        // bitmap.
        Save(panorama, path, item.suffixName, PanoramaMetadata(panorama.Width(), panorama.Height()));
    }
}

void CaptureCamera360Equirectangular::CaptureCameraItem::Describe(Type<CaptureCameraItem>& type) {
    type.Named("CaptureCamera360Equirectangular.CaptureCameraItem")
        .Setting("suffixName", &CaptureCameraItem::suffixName)
        .Setting("size", &CaptureCameraItem::size);
}

void CaptureCamera360Equirectangular::Describe(Type<CaptureCamera360Equirectangular>& type) {
    type.Inherits<ACameraCapture>().Requires<Camera>().Setting("resolutions",
                                                               &CaptureCamera360Equirectangular::resolutions);
}

} // namespace Morvana

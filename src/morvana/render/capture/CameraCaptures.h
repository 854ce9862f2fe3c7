#pragma once

#include "engine/render/Camera.h"
#include "morvana/toolbox/maths/IntVectors.h"

namespace Morvana {

enum class CaptureFormat { jpg, png };

/// The base of the authoring captures, which save what the camera beside them sees.
class ACameraCapture : public Engine::Component {
public:
    CaptureFormat format = CaptureFormat::jpg;
    std::string filename = "Capture";

    /// Writes one file for each resolution into the folder `path`. A file that cannot be written is logged.
    virtual void CaptureNow(const std::string& path) = 0;

    static void Describe(Engine::Type<ACameraCapture>& type);

protected:
    Engine::Camera& GetCamera() const { return *Engine::Ref(Get<Engine::Camera>()); }
    void Save(const Engine::Bitmap& picture, const std::string& folder, const std::string& suffix,
              std::string_view metadata = {}) const;
};

/// Saves the camera's view at several sizes.
class CaptureCameraBehaviour : public ACameraCapture {
public:
    struct CaptureCameraItem {
        std::string suffixName;
        IntVector2 size{1024, 1024};
        /// For the authoring tools.
        Engine::Shared<Engine::Texture> updateTexture;

        static void Describe(Engine::Type<CaptureCameraItem>& type);
    };

    /// For the authoring tools.
    bool createSceneFolder = true;
    /// Draws with the longer side at `baseResamplingSize`, and resizes that.
    bool useResampling = true;
    int baseResamplingSize = 2048;
    std::vector<CaptureCameraItem> resolutions;

    void CaptureNow(const std::string& path) override;
    static Engine::Shared<Engine::Texture> GetRTPixels(Engine::RenderTexture& renderTexture);

    static void Describe(Engine::Type<CaptureCameraBehaviour>& type);
};

/// Saves the camera's surroundings as equirectangular panoramas, centred on its forward direction.
class CaptureCamera360Equirectangular : public ACameraCapture {
public:
    struct CaptureCameraItem {
        std::string suffixName;
        int size = 2048; ///< The width.

        static void Describe(Engine::Type<CaptureCameraItem>& type);
    };

    std::vector<CaptureCameraItem> resolutions;

    void CaptureNow(const std::string& path) override;

    static void Describe(Engine::Type<CaptureCamera360Equirectangular>& type);
};

} // namespace Morvana

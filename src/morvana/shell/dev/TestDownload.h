#pragma once

#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/Fitters.h"
#include "engine/ui/widgets/Slider.h"
#include "morvana/cache/DownloadCacheFactory.h"

namespace Morvana {

/// Fetches one picture through a download cache, with its progress on a slider, and shows it at its own aspect.
class TestDownload : public Engine::Component {
public:
    Engine::Ref<DownloadCacheFactory> mDlFactory;
    std::string url;
    Engine::Ref<Engine::Slider> progress;
    Engine::Ref<Engine::RawImage> rawImage;
    Engine::Ref<Engine::AspectFitter> ratio;

    void StartDownload();

    static void Describe(Engine::Type<TestDownload>& type);

private:
    void OnProgress(std::int64_t received, std::int64_t total);
    void OnFinished(DownloadCacheItem& item);
};

} // namespace Morvana

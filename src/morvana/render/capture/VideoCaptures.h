#pragma once

#include "engine/image/Bitmap.h"
#include "engine/scene/Component.h"
#include "morvana/toolbox/maths/IntVectors.h"

#include <memory>

namespace Engine {
class ExternalProcess;
}

namespace Morvana {

/// What the two recorders share: while enabled, every frame advances game time by exactly 1 / `frameRate`, so that
/// the recording plays at the presentation's pace however slowly it is made.
class AFrameRecorder : public Engine::Component {
public:
    int frameRate = 25;
    int captureScale = 1;

    std::int64_t FrameCount() const { return frameCount; }
    /// Local time when the recording began, as "yyyyMMdd_HHmmss".
    const std::string& StartRecordDate() const { return startRecordDate; }

    /// The parent of the application's data folder, where the recordings go.
    static std::string ParentFolder();

    static void Describe(Engine::Type<AFrameRecorder>& type);

protected:
    /// Fixes the frame rate and notes the time.
    void BeginRecording();
    /// Gives the frame rate back and logs what was recorded in `folder`.
    void EndRecording(const std::string& folder);
    void LogStart(const std::string& folder) const;

    std::int64_t frameCount = 0;
    std::string startRecordDate;

private:
    int mPreviousRate = 0;
};

/// Developer tool: streams every rendered frame into the FFmpeg encoder, which writes an H.264 film, from enabling to
/// disabling.
class VideoScreenCaptureFfmpeg : public AFrameRecorder {
public:
    /// kbit/s.
    int averageBitrate = 12000;
    int minBitrate = 12000;
    int maxBitrate = 20000;

    /// The copy beside the application, when there is one, else the system's.
    static std::string EncoderPath();
    static std::string OutputFolder();
    /// The encoder's arguments for frames of that size, the film's path being one of them.
    std::vector<std::string> EncoderArguments(IntVector2 frame, const std::string& film) const;
    /// The film being recorded, or last recorded.
    const std::string& FilmPath() const { return mFilm; }
    bool IsRecording() const { return mEncoder != nullptr; }

    VideoScreenCaptureFfmpeg();
    ~VideoScreenCaptureFfmpeg() override;

    static void Describe(Engine::Type<VideoScreenCaptureFfmpeg>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    Engine::Routine Frames();

    std::string mFilm;
    std::unique_ptr<Engine::ExternalProcess> mEncoder;
    IntVector2 mSource;
    IntVector2 mFrame;
    /// Packed RGB rows, bottom first.
    std::vector<std::byte> mImage;
};

/// Developer tool: writes every rendered frame as a numbered PNG file, from enabling to disabling.
class VideoScreenShotCapture : public AFrameRecorder {
public:
    /// The recording goes beside this path; beside the application's data folder when empty.
    std::string capturePath;
    std::string captureName;

    const std::string& Folder() const { return mFolder; }
    /// "frame_00000012.png".
    static std::string FrameName(std::int64_t frame);

    static void Describe(Engine::Type<VideoScreenShotCapture>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnEndOfFrame() override;

    std::string mFolder;
};

} // namespace Morvana

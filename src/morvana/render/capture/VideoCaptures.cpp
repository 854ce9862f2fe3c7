/*
 * Records the screen while a component is enabled, either as a film made by an FFmpeg process or
 * as numbered PNG files. BeginRecording fixes the game's time step and sets startRecordDate, so it
 * has to run before an output name is built; EndRecording restores the step. The film recorder
 * starts the encoder in OnEnabled, and its Frames routine then pushes raw pixels into the
 * encoder's standard input until it is disabled or a write fails. The PNG recorder needs no
 * routine, as it works from the end-of-frame callback.
 */
#include "morvana/render/capture/VideoCaptures.h"

#include "engine/base/Files.h"
#include "engine/device/Device.h"
#include "engine/device/ExternalProcess.h"
#include "engine/image/Codecs.h"
#include "engine/image/Resize.h"
#include "engine/render/Rendering.h"
#include "morvana/render/internal/capture/CaptureFiles.h"

#include <unistd.h>

#include <filesystem>

using namespace Engine;

namespace Morvana {

namespace {

/// Where a copy of the encoder shipped with the application would be, under the parent of its data folder.
constexpr std::string_view kBundledEncoder = "/VideoCaptureFfmpeg/Linux/ffmpeg";
/// Debian's, found on the PATH.
constexpr std::string_view kSystemEncoder = "ffmpeg";

std::string ScreenSize() {
    return fmt::format("{}x{}", Device::Current().screenWidth, Device::Current().screenHeight);
}

/// The screen at the frame's size, as packed RGB rows from the bottom up.
void ReadFrame(IntVector2 frame, std::vector<std::byte>& into) {
    Bitmap screen = Rendering::Get().ReadScreen();
    // Covers both a captureScale above 1 and a screen whose size has changed since the recording
    // began.
    if (screen.Width() != frame.x || screen.Height() != frame.y)
        screen = ResizeBilinear(screen, frame.x, frame.y);
    // Three bytes per pixel, alpha dropped: 1920x1080 takes 6,220,800 bytes. The factors are
    // widened before multiplying so that large frames do not overflow int. Raw video carries no
    // frame marks, so the encoder cuts the stream by this count and each frame must have exactly
    // this length.
    into.resize(std::size_t(frame.x) * std::size_t(frame.y) * 3);
    std::byte* out = into.data();
    for (const Color32& pixel : screen.Pixels()) {
        *out++ = std::byte(pixel.r);
        *out++ = std::byte(pixel.g);
        *out++ = std::byte(pixel.b);
    }
}

} // namespace

std::string AFrameRecorder::ParentFolder() {
    // Made absolute first, because the parent of a relative path of one part, such as "Data", is
    // empty.
    return std::filesystem::absolute(Device::Current().folders.application).parent_path().string();
}

void AFrameRecorder::BeginRecording() {
    // The old rate has to be read before it is replaced, since EndRecording puts it back.
    mPreviousRate = Time::CaptureFrameRate();
    Time::SetCaptureFrameRate(frameRate);
    startRecordDate = LocalTimeStamp();
    frameCount = 0;
}

void AFrameRecorder::EndRecording(const std::string& folder) {
    Time::SetCaptureFrameRate(mPreviousRate);
    Log::Info("Stop Recording : {}@{} : {}", folder, frameRate, ScreenSize());
    Log::Info("Frame Recorded : {}", frameCount);
}

void AFrameRecorder::LogStart(const std::string& folder) const {
    Log::Info("Start Recording : {} @{} : {}", folder, frameRate, ScreenSize());
}

void AFrameRecorder::Describe(Type<AFrameRecorder>& type) {
    type.Setting("frameRate", &AFrameRecorder::frameRate)
        .Setting("captureScale", &AFrameRecorder::captureScale)
        .Property("FrameCount", &AFrameRecorder::FrameCount)
        .Property("StartRecordDate", &AFrameRecorder::StartRecordDate);
}

VideoScreenCaptureFfmpeg::VideoScreenCaptureFfmpeg() = default;
VideoScreenCaptureFfmpeg::~VideoScreenCaptureFfmpeg() = default;

std::string VideoScreenCaptureFfmpeg::EncoderPath() {
    const std::string bundled = ParentFolder() + std::string(kBundledEncoder);
    // access returns 0 only when the path exists and this process may execute it. Otherwise the
    // bare name is returned, to be looked up on the PATH.
    return access(bundled.c_str(), X_OK) == 0 ? bundled : std::string(kSystemEncoder);
}

std::string VideoScreenCaptureFfmpeg::OutputFolder() {
    return ParentFolder() + "/__Builds/FfmpegVideo";
}

std::vector<std::string> VideoScreenCaptureFfmpeg::EncoderArguments(IntVector2 frame, const std::string& film) const {
    // FFmpeg applies options to the next file named, so the order matters: those before "-i"
    // describe the incoming frames, those after it the film. That is why "-pix_fmt" occurs twice.
    // The input "-" is standard input, "vflip" turns the bottom-first rows upright, and "-y"
    // overwrites without asking, as nobody could answer a prompt. libx264 refuses yuv420p frames
    // with an odd width or height.
    return {"-f",       "rawvideo",
            "-r",       std::to_string(frameRate),
            "-pix_fmt", "rgb24",
            "-s",       fmt::format("{}x{}", frame.x, frame.y),
            "-i",       "-",
            "-vf",      "vflip",
            "-preset",  "ultrafast",
            "-b:v",     fmt::format("{}k", averageBitrate),
            "-minrate", fmt::format("{}k", minBitrate),
            "-maxrate", fmt::format("{}k", maxBitrate),
            "-pix_fmt", "yuv420p",
            "-vcodec",  "libx264",
            "-y",       film};
}

void VideoScreenCaptureFfmpeg::OnEnabled() {
    BeginRecording();
    const std::string folder = OutputFolder();
    Files::MakeFolders(folder);
    Log::Info("{}", ParentFolder());
    Log::Info("{}", kBundledEncoder);
    const std::string encoder = EncoderPath();
    LogStart(folder);

    const Device& device = Device::Current();
    mSource = {device.screenWidth, device.screenHeight};
    const int scale = std::max(captureScale, 1);
    // Fixed for the whole film, because the encoder is told one size at its start. A 1920x1080
    // screen at captureScale 2 gives 3840x2160; a scale below 1 counts as 1.
    mFrame = {mSource.x * scale, mSource.y * scale};
    mFilm = folder + "/Video_" + startRecordDate + ".mp4";

    Log::Info("FF Process : {}", encoder);
    // Logged as one line for reading; the encoder gets the words one by one, the film's path whole.
    Log::Info("ARG : -f rawvideo -r  {} -pix_fmt rgb24 -s {}x{} -i - -vf vflip -preset ultrafast -b:v {}k -minrate {}k "
              "-maxrate {}k -pix_fmt yuv420p -vcodec libx264 -y {}",
              frameRate, mFrame.x, mFrame.y, averageBitrate, minBitrate, maxBitrate, mFilm);
    mEncoder = ExternalProcess::Start(encoder, EncoderArguments(mFrame, mFilm));
    // Without a process no frames are read, and IsRecording stays false.
    if (mEncoder)
        Start(Frames());
}

Routine VideoScreenCaptureFfmpeg::Frames() {
    while (true) {
        // The screen is read once the frame has been drawn.
        AWAIT(Wait::EndOfFrame());
        ReadFrame(mFrame, mImage);
        // Counted before the write, so the message below takes one off: a failure on frame 101
        // reports 100.
        ++frameCount;
        if (!mEncoder->Write(mImage)) {
            // It refused the size, or ran out of room: there is nobody left to take frames.
            Log::Error("The video encoder stopped taking frames after {}; {} is not complete", frameCount - 1, mFilm);
            // Makes IsRecording false and lets OnDisabled skip closing an input that no longer
            // takes data.
            mEncoder.reset();
            co_return;
        }
    }
}

void VideoScreenCaptureFfmpeg::OnDisabled() {
    // Stopped first, so that Frames cannot write to the encoder once its input is closed.
    StopRoutines();
    mImage = {};
    EndRecording(OutputFolder());
    // Closing its input tells the encoder to finish the film; it is not waited for.
    if (mEncoder)
        mEncoder->CloseInput();
    mEncoder.reset();
}

void VideoScreenCaptureFfmpeg::Describe(Type<VideoScreenCaptureFfmpeg>& type) {
    type.Inherits<AFrameRecorder>()
        .Setting("averageBitrate", &VideoScreenCaptureFfmpeg::averageBitrate)
        .Setting("minBitrate", &VideoScreenCaptureFfmpeg::minBitrate)
        .Setting("maxBitrate", &VideoScreenCaptureFfmpeg::maxBitrate);
}

std::string VideoScreenShotCapture::FrameName(std::int64_t frame) {
    // Padding to eight digits keeps the order by name equal to the order by number up to frame
    // 99,999,999.
    return fmt::format("frame_{:08}.png", frame);
}

void VideoScreenShotCapture::OnEnabled() {
    BeginRecording();
    // A capturePath of /a/b/c puts the recording under /a/b/__Builds: the last part of the path is
    // dropped, not used as a folder. The start time in the folder's name keeps recordings begun in
    // different seconds apart.
    const std::filesystem::path beside = capturePath.empty() ? std::filesystem::path(ParentFolder())
                                                             : std::filesystem::absolute(capturePath).parent_path();
    mFolder = (beside / "__Builds" / ("VideoScreenShotCapture_" + captureName + "_" + startRecordDate)).string();
    Files::MakeFolders(mFolder);
    LogStart(mFolder);
}

void VideoScreenShotCapture::OnEndOfFrame() {
    const int scale = std::max(captureScale, 1);
    Bitmap screen = Rendering::Get().ReadScreen();
    // Scales from the screen's present size, so unlike in the film the images may change size
    // during a recording.
    if (scale > 1)
        screen = ResizeBilinear(screen, screen.Width() * scale, screen.Height() * scale);
    // Named before the count goes up, so the first file is frame 0.
    Files::Write(mFolder + "/" + FrameName(frameCount), EncodePng(screen, {}, PngEffort::Fast));
    ++frameCount;
}

void VideoScreenShotCapture::OnDisabled() {
    EndRecording(mFolder);
}

void VideoScreenShotCapture::Describe(Type<VideoScreenShotCapture>& type) {
    type.Inherits<AFrameRecorder>()
        .Setting("capturePath", &VideoScreenShotCapture::capturePath)
        .Setting("captureName", &VideoScreenShotCapture::captureName);
}

} // namespace Morvana

/*
 * Covers two recorders, one that pipes frames into ffmpeg and one that writes numbered PNG files,
 * together with the process wrapper used for external programs. A recorder starts when it is
 * enabled and stops when it is disabled, and in between it takes a picture for each stepped frame.
 * The ffmpeg recorder also sets the global capture frame rate and must give back the earlier
 * value, even after a failure. Encoders run on after the recorder has let them go, so films are
 * opened only once no child process is left.
 */
#include "engine/base/Files.h"
#include "engine/device/ExternalProcess.h"
#include "engine/image/Codecs.h"
#include "engine/video/internal/FilmDecoder.h"
#include "morvana/render/capture/VideoCaptures.h"
#include "support/RenderTest.h"

#include <cstdlib>
#include <thread>

using namespace Engine;
using namespace Morvana;
using testing::Contains;
using testing::HasSubstr;

namespace {

/// Records the quarters picture, beside a data folder whose name a shell would split and unquote.
class VideoCaptureTest : public Testing::RenderTest {
protected:
    VideoCaptureTest() {
        AddQuarters();
        // The recordings go into a __Builds folder beside this data folder, so the apostrophe,
        // quotes and spaces end up in the output path handed to the encoder.
        Device::Current().folders.application = home / "it's a \"demo\" build/data";
    }

    // Adds the recorder switched off and lets the caller set its fields first. Enabling it is left
    // to the test, because recording starts at that moment with the settings it then finds.
    template <class Recorder>
    Recorder& Add(const std::function<void(Recorder&)>& prepare = [](Recorder&) {}) {
        return Object::Create("Recorder").Add<Recorder>([&prepare](Recorder& recorder) {
            recorder.SetEnabled(false);
            prepare(recorder);
        });
    }

    /// Waits for every encoder that was let go to finish its film.
    static bool EncodersFinish() {
        // Waits up to 600 x 50 ms = 30 seconds. The loop may also end by running out of tries,
        // hence the second look at the count.
        for (int tries = 0; tries < 600 && ExternalProcess::RunningCount() > 0; ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return ExternalProcess::RunningCount() == 0;
    }
};

TEST_F(VideoCaptureTest, TheEncoderMakesAPlayableFilmInAFolderWithSpacesAndQuotes) {
    // A known starting value, so that the 0 expected after the recording proves a restore.
    Time::SetCaptureFrameRate(0);
    auto& capture = Add<VideoScreenCaptureFfmpeg>();
    capture.SetEnabled(true);
    ASSERT_TRUE(capture.IsRecording());
    EXPECT_EQ(Time::CaptureFrameRate(), 25);
    Step(25);
    EXPECT_FLOAT_EQ(Time::Delta(), 0.04f) << "each frame is a 25th of a second, whatever it took";
    capture.SetEnabled(false);
    EXPECT_EQ(Time::CaptureFrameRate(), 0);
    EXPECT_EQ(capture.FrameCount(), 25);
    // An MP4 file gets its index when the encoder closes it, so decoding has to wait until the
    // process has ended.
    ASSERT_TRUE(EncodersFinish());

    const std::string film = capture.FilmPath();
    EXPECT_EQ(film, home / ("it's a \"demo\" build/__Builds/FfmpegVideo/Video_" + capture.StartRecordDate() + ".mp4"));
    const std::vector<std::string> infos = TakeInfos();
    // The whole command is pinned, including the two spaces after -r. Frames arrive on standard
    // input as raw RGB with the bottom row first, which is why vflip is among the arguments.
    EXPECT_THAT(infos, Contains("ARG : -f rawvideo -r  25 -pix_fmt rgb24 -s 128x128 -i - -vf vflip -preset ultrafast "
                                "-b:v 12000k -minrate 12000k -maxrate 20000k -pix_fmt yuv420p -vcodec libx264 -y " +
                                film));
    EXPECT_THAT(infos, Contains("Frame Recorded : 25"));

    FilmDecoder decoder(film);
    // Stopping on an error as well lets the next assertion print the decoder's message instead of
    // a bare timeout.
    ASSERT_TRUE(StepUntil([&] { return decoder.GetStatus().ready || decoder.GetStatus().error; }));
    ASSERT_FALSE(decoder.GetStatus().error) << *decoder.GetStatus().error;
    // 25 frames at 25 a second last one second; the margin of 0.05 is a little over one frame.
    EXPECT_NEAR(decoder.GetStatus().length, 1.0, 0.05);
    std::optional<Bitmap> picture;
    // The decoder gives no picture until one is ready, so it is asked again after each step. Half
    // a second is the middle of the film.
    ASSERT_TRUE(StepUntil([&] { return (picture = decoder.TakePicture(0.5)).has_value(); }));
    ASSERT_EQ(picture->Width(), kSide);
    Testing::ExpectQuarters(*picture);
}

TEST_F(VideoCaptureTest, AnEncoderThatRefusesTheFramesEndsTheRecordingWithAnError) {
    // A rate other than 0 tells a true restore from a plain reset to zero.
    Time::SetCaptureFrameRate(30);
    Device::Current().screenWidth = 127; // yuv420p takes even sizes only
    auto& capture = Add<VideoScreenCaptureFfmpeg>();
    capture.SetEnabled(true);
    // The process itself starts well; the failure shows only when a later write finds that the
    // encoder has gone.
    ASSERT_TRUE(StepUntil([&] { return !capture.IsRecording(); }));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("The video encoder stopped taking frames")));
    const std::int64_t frames = capture.FrameCount();
    Step(3);
    EXPECT_EQ(capture.FrameCount(), frames) << "the frame routine has ended";
    capture.SetEnabled(false);
    EXPECT_EQ(Time::CaptureFrameRate(), 30);
    // The rate is global, so it is put back for the tests that follow.
    Time::SetCaptureFrameRate(0);
    EXPECT_TRUE(EncodersFinish());
}

TEST_F(VideoCaptureTest, AMissingEncoderIsLoggedAndTheRateStillComesBack) {
    // Copied into a string, because the pointer from getenv may no longer hold the old value after
    // setenv.
    const std::string path = std::getenv("PATH");
    setenv("PATH", (home / "nowhere").c_str(), 1);
    auto& capture = Add<VideoScreenCaptureFfmpeg>([](auto& recorder) { recorder.frameRate = 50; });
    capture.SetEnabled(true);
    // Restored before the first check, so that even a failed expectation leaves the following
    // tests able to find ffmpeg.
    setenv("PATH", path.c_str(), 1);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Cannot start ffmpeg")));
    EXPECT_FALSE(capture.IsRecording());
    // The rate is taken over even though no encoder started, so disabling still has something to
    // undo.
    EXPECT_EQ(Time::CaptureFrameRate(), 50);
    Step(2);
    EXPECT_EQ(capture.FrameCount(), 0);
    capture.SetEnabled(false);
    EXPECT_EQ(Time::CaptureFrameRate(), 0);
    EXPECT_THAT(TakeInfos(), Contains("Frame Recorded : 0"));
}

TEST_F(VideoCaptureTest, FramesAreWrittenAsANumberedPngSequenceAtTheirScale) {
    auto& capture = Add<VideoScreenShotCapture>([this](auto& recorder) {
        recorder.capturePath = home / "shots/here";
        recorder.captureName = "Garden";
        recorder.captureScale = 2;
    });
    capture.SetEnabled(true);
    Step(3);
    capture.SetEnabled(false);
    Step();
    // The last part of capturePath is replaced: shots/here leads to shots/__Builds.
    EXPECT_EQ(capture.Folder(), home / ("shots/__Builds/VideoScreenShotCapture_Garden_" + capture.StartRecordDate()));
    std::vector<std::string> files = Files::ListFiles(capture.Folder());
    std::ranges::sort(files);
    EXPECT_THAT(files, testing::ElementsAre("frame_00000000.png", "frame_00000001.png", "frame_00000002.png"));
    const Bitmap first = DecodeImage(Files::Read(capture.Folder() + "/frame_00000000.png"));
    // The pictures follow captureScale and not the screen: 2 x 128 = 256 pixels.
    EXPECT_EQ(first.Width(), 2 * kSide);
    Testing::ExpectQuarters(first);
}

TEST(ExternalProcess, EachArgumentArrivesWholeAndAGoneReaderIsAFailedWrite) {
    Testing::TemporaryFolder folder;
    // After -c and its script, the next argument becomes $0 and the rest become "$@". The output
    // path is therefore $0, and the three awkward strings are printed one a line. The closing cat
    // empties standard input, so the large write can finish.
    const std::string out = folder / "arguments";
    auto process = ExternalProcess::Start(
        "sh", {"-c", "printf '%s\\n' \"$@\" > \"$0\"; cat > /dev/null", out, "a b", "it's \"quoted\"", "$HOME;ls"});
    ASSERT_TRUE(process);
    const std::vector<std::byte> bytes(1 << 16, std::byte{7});
    EXPECT_TRUE(process->Write(bytes));
    process->CloseInput();
    EXPECT_FALSE(process->Write(bytes));
    // The shell ends once its input is closed, and the output is complete by then. The limit is
    // 200 x 20 ms = 4 seconds.
    for (int tries = 0; tries < 200 && ExternalProcess::RunningCount() > 0; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(Files::ReadText(out), "a b\nit's \"quoted\"\n$HOME;ls\n");

    auto gone = ExternalProcess::Start("true", {});
    ASSERT_TRUE(gone);
    // The child must be gone before the write; otherwise the pipe could still have a reader and
    // accept some of the bytes.
    for (int tries = 0; tries < 200 && ExternalProcess::RunningCount() > 0; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(gone->Write(bytes)) << "a broken pipe, without the signal that would end this program";
}

} // namespace

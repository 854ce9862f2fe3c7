#include "Bench.h"
#include "engine/base/Background.h"
#include "engine/device/Device.h"
#include "engine/render/Rendering.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/GlRecording.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"
#include "morvana/map/widgets/UiGpsMapV2.h"
#include "support/Pictures.h"
#include "support/TemporaryFolder.h"

#include <fmt/format.h>

using namespace Engine;

namespace {

constexpr int kRounds = 5;
constexpr int kFramesARound = 3;
/// The share of the pixels that a faithful replay may leave apart.
constexpr float kPixelsApart = 0.001f;
/// Of the simulated clock, for anything that a view waits for.
constexpr double kPatience = 60;

/// The application's content and a fresh home, on a tablet's screen, before the run starts.
struct TabletScreen {
    explicit TabletScreen(const Testing::TemporaryFolder& home) { Bench::UseTheApplication(home); }
};

/// The sample residence opened as a newcomer opens it, who asks for all the tools, and shown in frames of a
/// simulated 60 a second, each stepped and drawn as the application's are.
class OpenResidence {
public:
    OpenResidence() : mScreen(mHome) {
        Time::UseFixedStep(1.0 / 60);
        Scenes::LoadFile(InstallationFolder() + "/share/sample/residence/scenes/Residence.json");
        Tap("Level/Dialog/Card/Buttons/Expert");
        Settle(2);
    }

    /// A frame of the application, with the view's camera moved by a hair each time: a scene that stood still would
    /// not be drawn again.
    void Frame() {
        mRuntime.Step();
        if (Camera* eye = Eye()) {
            mNudge = -mNudge;
            eye->GetObject().SetPosition(eye->GetObject().Position() + eye->GetObject().Right() * mNudge);
        }
        Rendering::Get().DrawFrame();
    }

    /// Frames for that many seconds, and until nothing is loading in the background. (The runtime itself is never
    /// idle: the lighting waits for something of its own.)
    void Settle(double seconds) {
        for (int frame = 0; frame < int(seconds * 60); ++frame)
            Frame();
        Until([] { return !Background::IsBusy(); }, "the residence to finish loading");
    }

    /// Waits for the object at that path below any scene's top, as a script finds it, and clicks its button or turns
    /// its toggle on.
    void Tap(std::string_view path) {
        Object* found = nullptr;
        Until([&] { return (found = Find(path)) && found->IsActiveInHierarchy(); }, path);
        if (auto* toggle = found->Get<Toggle>())
            toggle->SetOn(true);
        else if (auto* button = found->Get<Button>())
            button->Click();
        else
            throw std::runtime_error(fmt::format("{} is neither a button nor a toggle", path));
    }

    void Until(const std::function<bool()>& condition, std::string_view what) {
        for (int frame = 0; !condition(); ++frame) {
            if (frame > kPatience * 60)
                throw std::runtime_error(fmt::format("Waited {} s in vain for {}", kPatience, what));
            Frame();
        }
    }

    static Object* Find(std::string_view path) {
        for (Object* top : Scenes::Tops())
            for (Object* below : top->Subtree())
                if (Object* found = below->Find(path))
                    return found;
        return nullptr;
    }

private:
    /// The camera that paints the screen, if one does.
    static Camera* Eye() {
        for (const Ref<Camera>& camera : Camera::AllEnabled())
            if (!camera->target && camera->viewport == Rect(0, 0, 1, 1))
                return camera.Get();
        return nullptr;
    }

    /// Announcements of the residence's own steps would come between the figures.
    Log::Capture mQuiet{[](Log::Level level, std::string_view text) {
        if (level == Log::Level::Error)
            Log::Print(level, text);
    }};
    Testing::TemporaryFolder mHome;
    TabletScreen mScreen;
    Runtime mRuntime;
    float mNudge = 1e-4f;
};

struct Figures {
    double ours = 0;
    double replay = 0;
    double ourWork = kInfinity;
    double replayWork = kInfinity;
    int recorded = 0;
    int counted = 0;
    int calls = 0;
    float apart = 0;
};

/// Records a frame of the view as it stands, checks that the replay gives back its pixels from targets spoilt
/// before it, and times our whole frames against replays of the recorded one, in turns.
Figures OursAgainstReplay(OpenResidence& residence) {
    for (int warm = 0; warm < 10; ++warm)
        residence.Frame();
    glFinish();
    GlRecording::Start();
    residence.Frame();
    const GlRecording frame = GlRecording::Stop();
    glFinish();
    Figures figures;
    figures.recorded = frame.Draws();
    figures.counted = Rendering::Get().Stats().drawCalls;
    figures.calls = frame.Calls();
    const Device& screen = Device::Current();
    const Bitmap ours = frame.ReadLastTarget(screen.screenWidth, screen.screenHeight);
    frame.Spoil();
    frame.Replay();
    figures.apart = Testing::ShareApart(ours, frame.ReadLastTarget(screen.screenWidth, screen.screenHeight), 0);

    // A replay that gave back less than the frame would be measured drawing less.
    if (figures.apart > kPixelsApart)
        throw std::runtime_error(
            fmt::format("The replay of a frame left {:.2f} % of its pixels apart", figures.apart * 100));

    // Also the work of this thread alone: the engine's, and the driver's before the drawing is handed on.
    const auto time = [](const std::function<void()>& work, double& leastWork) {
        return Bench::Least(
            [&] {
                const double start = Bench::WallSeconds();
                const double started = Bench::ThreadSeconds();
                work();
                glFinish();
                leastWork = std::min(leastWork, Bench::ThreadSeconds() - started);
                return Bench::WallSeconds() - start;
            },
            kFramesARound);
    };
    std::tie(figures.ours, figures.replay) = Bench::LeastInTurns(
        kRounds, [&] { return time([&] { residence.Frame(); }, figures.ourWork); },
        [&] { return time([&] { frame.Replay(); }, figures.replayWork); });
    return figures;
}

void Report(std::string_view what, const Figures& figures) {
    Bench::Report(what, figures.ours / figures.replay, 1.15);
    Bench::Explain(fmt::format("least of {} in turns: {:.1f} ms from the frame's start to its end on the GPU, "
                               "{:.1f} ms for the replay, of which {:.1f} and {:.1f} ms of the main thread's work; "
                               "{} draws recorded of {} counted, {} calls in all; {:.3f} % of the pixels apart",
                               kRounds * kFramesARound, figures.ours * 1e3, figures.replay * 1e3, figures.ourWork * 1e3,
                               figures.replayWork * 1e3, figures.recorded, figures.counted, figures.calls,
                               figures.apart * 100));
}

} // namespace

/// Our frames of the residence, against replays of one of them with bare GL calls, in three views.
BENCH(ResidenceFrameReplay) {
    OpenResidence residence;
    Report("A frame of the residence's Explore view at 1280x800 / its replay with bare GL calls",
           OursAgainstReplay(residence));
}

BENCH(MapFrameReplay) {
    OpenResidence residence;
    residence.Tap("Tabs/Map");
    residence.Until(
        [] {
            const auto* map = Scenes::FindFirst<Morvana::UiGpsMapV2>();
            return map && map->isInit;
        },
        "the map");
    for (const char* layer : {"Schools", "Parks", "Transport", "Shops", "Cycling"})
        residence.Tap(fmt::format("Side/List/Content/{}", layer));
    // The rings are toggles of one name, one for each walking time.
    const Object* rings = OpenResidence::Find("Walking/Rings");
    if (!rings || rings->Children().empty())
        throw std::runtime_error("The map has no rings of walking time to show");
    for (Object* ring : rings->Children())
        if (auto* toggle = ring->Get<Toggle>())
            toggle->SetOn(true);
    residence.Settle(2);
    Report("A frame of the map with all its layers / its replay", OursAgainstReplay(residence));
}

BENCH(ExplodedFrameReplay) {
    OpenResidence residence;
    residence.Tap("Tabs/Building");
    residence.Settle(1);
    residence.Tap("Modes/Explode");
    residence.Settle(2);
    Report("A frame of the exploded view / its replay", OursAgainstReplay(residence));
}

/*
 * Runs a script file line by line against a `Player`, with a method for each command in a table of
 * names. Input goes through `mHand`, `Input` and the `Device`, while members of the scene are
 * reached through `ByName`. Frames advance through `Step`, which also stops the script at an error
 * that was not announced. Failures travel as exceptions: `Retry` holds them back while there is
 * still time to wait, and `Run` adds the file, line and command.
 */
#include "player/script/Script.h"

#include "engine/animation/TimelineDirector.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Background.h"
#include "engine/base/text/Text.h"
#include "engine/device/Device.h"
#include "engine/image/Codecs.h"
#include "engine/input/Input.h"
#include "engine/reflect/Codecs.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scene.h"
#include "engine/scene/files/ByName.h"
#include "engine/ui/canvas/UiRect.h"
#include "player/script/Comparison.h"
#include "player/script/Targets.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

using namespace Engine;

namespace Morvana {
namespace {

// The length of a drag or a pinch, and of a move that names no time: 18 frames.
constexpr float kStrokeSeconds = 0.3f;
constexpr float kPatienceSeconds = 30;
/// Waiting for background work is not held against the script, for a loaded machine is slow, until this much is spent.
constexpr float kBackgroundPatienceSeconds = 180;

int FramesIn(float seconds) {
    if (seconds < 0)
        throw ScriptFailure("SECONDS must not be negative");
    // Even 0 seconds give one frame, so callers can divide by the result and a wait lets something
    // happen. Half a second gives 30.
    return std::max(RoundToInt(seconds / Player::kFrameSeconds), 1);
}

/// 0 for the right mouse button.
int TakeFingers(Words& words) {
    if (words.TakeIf("right"))
        return 0;
    // The number is rounded before it is checked, so 2.4 means two fingers.
    const int fingers = RoundToInt(words.TakeNumberOr("FINGERS", 1));
    if (fingers < 1 || fingers > 10)
        throw ScriptFailure("FINGERS must be from 1 to 10, or \"right\"");
    return fingers;
}

// Takes exactly two words and leaves the rest, so that `expect` can go on to read its comparison
// and value.
Json ReadMember(Words& words) {
    const Targets::Target target = Targets::Find(words.Take("TARGET"));
    return ByName::Get(*target.entity, words.Take("Type.member"));
}

double ResidentMebibytes() {
    long total = 0;
    long resident = 0;
    // The file gives sizes in pages, the whole size first, which is read only to get to the
    // resident one. If it cannot be read, both stay 0 and so does the result.
    std::ifstream("/proc/self/statm") >> total >> resident;
    // With pages of 4096 bytes, 25600 of them make 100 MiB.
    return double(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// What the program holds of the C heap, apart from what it freed and the allocator keeps for later.
double HeapMebibytes() {
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks that the allocator maps on their own are missing from the first number, so the
    // second adds them.
    return double(heap.uordblks + heap.hblkhd) / (1 << 20);
}

double ToHundredths(double value) {
    return std::round(value * 100) / 100;
}

} // namespace

// The hand steps frames through the script rather than the player, so errors logged in the middle
// of a gesture are noticed too. It only stores the function here, when there is no player yet.
Script::Script(Options options) : mOptions(std::move(options)), mHand([this] { Step(); }) {}

void Script::Run() {
    // Names the spot for a failure message. It starts as the file alone, for the case that the
    // script cannot be read.
    std::string place = mOptions.script;
    try {
        int number = 0;
        for (const std::string& line : Text::Split(Files::ReadText(mOptions.script), "\n")) {
            // Counts blank lines and comments as well, so that the number in a message matches the
            // file.
            ++number;
            const std::string command = Text::Trim(line);
            if (command.empty() || command.starts_with('#'))
                continue;
            place = fmt::format("{}:{}: {}", mOptions.script, number, command);
            Execute(Words(command));
            // Output to a pipe is held back in large blocks, so without this another program would
            // not get the answer to a command as soon as it is done.
            std::fflush(stdout);
            // `Step` checks this too, but a command such as `get` may log an error without running
            // a frame.
            mErrors.RequireNoSurprise();
        }
        place = mOptions.script + ": at the end";
        // Shutting down can log errors as well, so the player is destroyed before the last two
        // checks. An announced error may therefore come as late as this.
        mPlayer.reset();
        mErrors.RequireNoSurprise();
        mErrors.RequireAllAnnounced();
    } catch (const std::exception& failure) {
        throw ScriptFailure(fmt::format("{}: {}", place, failure.what()));
    }
}

void Script::Execute(Words words) {
    // The methods take their own words from the line, and `Execute` checks that none are left. A
    // new command needs only its method and an entry here.
    static const std::map<std::string, void (Script::*)(Words&)> kCommands = {{"wait", &Script::Wait},
                                                                              {"until", &Script::Until},
                                                                              {"settle", &Script::Settle},
                                                                              {"tap", &Script::Tap},
                                                                              {"drag", &Script::Drag},
                                                                              {"press", &Script::Press},
                                                                              {"move", &Script::Move},
                                                                              {"release", &Script::Release},
                                                                              {"pinch", &Script::Pinch},
                                                                              {"wheel", &Script::Wheel},
                                                                              {"type", &Script::Type},
                                                                              {"key", &Script::PressKeys},
                                                                              {"resize", &Script::Resize},
                                                                              {"get", &Script::Get},
                                                                              {"remember", &Script::Remember},
                                                                              {"set", &Script::Set},
                                                                              {"expect", &Script::Expect},
                                                                              {"call", &Script::Call},
                                                                              {"tree", &Script::Tree},
                                                                              {"screenshot", &Script::Screenshot},
                                                                              {"stats", &Script::Stats},
                                                                              {"draw", &Script::Draw},
                                                                              {"orientation", &Script::TurnDevice},
                                                                              {"gyro", &Script::TurnGyroscope}};

    // A prefix ties a line to one orientation, judged when the line runs. In portrait, "landscape:
    // tap 10 10" ends here with its other words unread, while "portrait: tap 10 10" loses the
    // prefix and goes on.
    const bool portrait = IsPortrait(Device::Current().ScreenOrientation());
    if ((words.TakeIf("portrait:") && !portrait) || (words.TakeIf("landscape:") && portrait))
        return;
    if (words.TakeIf("error"))
        return mErrors.Announce(words.TakeText("TEXT"));

    const std::string name = words.Take("the command");
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) {
        // `error` is handled above and is not in the table, so it is added by hand to the names
        // that the message offers.
        std::vector<std::string> known{"error"};
        for (const auto& [word, action] : kCommands)
            known.push_back(word);
        throw ScriptFailure(DescribeUnknown("command", name, known));
    }

    // The application starts only now, so that the script's first lines can announce the errors of its start.
    if (!mPlayer) {
        mPlayer.emplace(mOptions);
        // Gives the first scene one frame before the first command looks at it.
        Step();
    }
    // Only a command that follows the quit fails; a script may end with the one that causes it.
    if (Runtime::IsQuitRequested())
        throw ScriptFailure("the application has quit");
    (this->*command->second)(words);
    // Checked after the command has run, so a surplus word fails the line although its effect has
    // already taken place.
    words.RequireEnd();
}

// Needs the player, which `Execute` creates before it calls a command.
void Script::Step() {
    mPlayer->Step();
    mErrors.RequireNoSurprise();
    // Simulated time must not outrun what is awaited in real time, nor someone who is watching.
    if (Background::IsBusy() || !mOptions.headless)
        mPlayer->KeepPace();
}

// Repeats the attempt, one frame apart, until it no longer throws. An exception of any standard
// kind counts as "not yet", so an attempt must bear being run many times and must start afresh
// each time.
void Script::Retry(const std::function<void()>& attempt) {
    // The patience is counted in frames, 1800 and 10800 of them, and each failed attempt uses up
    // one from the budget that fits the moment. Work in the background thus leaves the script's
    // own 30 seconds untouched.
    int framesLeft = FramesIn(kPatienceSeconds);
    int busyFramesLeft = FramesIn(kBackgroundPatienceSeconds);
    while (true) {
        try {
            return attempt();
        } catch (const std::exception& failure) {
            // A quit ends the wait early, and the message carries the reason of the last failed
            // attempt.
            if (--(Background::IsBusy() ? busyFramesLeft : framesLeft) < 0 || Runtime::IsQuitRequested())
                throw ScriptFailure(fmt::format("gave up waiting: {}", failure.what()));
        }
        // Stands outside the try block, so that an error the script did not announce ends the wait
        // at once instead of being tried again.
        Step();
    }
}

Vector2 Script::TakePlace(Words& words) {
    // Coordinates are taken as they are, without waiting, since they name no object that could be
    // late or covered.
    if (words.AtCoordinate()) {
        const Vector2 screen = Device::Current().ScreenSize();
        const float x = words.TakeCoordinate("X", screen.x);
        return {x, words.TakeCoordinate("Y", screen.y)};
    }
    const std::string path = words.Take("TARGET or X Y");
    Vector2 position;
    // A finger put on something that cannot take it yet (still covered by a fading screen, a dialog that is still
    // opening) would be lost, so the script waits for it as a person would.
    const auto locate = [&] {
        // The object is looked up again on each attempt, because the scene may have removed or
        // replaced it during the frames between.
        const Object& object = Targets::FindObject(path);
        position = Targets::ScreenPosition(object);
        Targets::RequireReachable(object, position);
    };
    Retry(locate);
    // Like a person, wait a moment for what is sliding into place.
    for (int framesLeft = FramesIn(2); framesLeft > 0; --framesLeft) {
        const Vector2 before = position;
        Step();
        Retry(locate);
        if (Distance(before, position) < 0.1f)
            break;
    }
    return position;
}

Json Script::TakeValue(Words& words) const {
    const std::string text = words.TakeRest("VALUE");
    // No JSON value begins with a dollar sign, so it can mark a remembered one: $before looks up
    // "before". Because the value takes the rest of the line, it has to come last.
    if (!text.starts_with('$'))
        return Json::Parse(text);
    const auto remembered = mRemembered.find(text.substr(1));
    if (remembered == mRemembered.end())
        throw ScriptFailure(fmt::format("nothing was remembered as {}", text));
    return remembered->second;
}

void Script::Wait(Words& words) {
    // A quit during the wait ends it without a failure.
    for (int frames = FramesIn(words.TakeNumber("SECONDS")); frames > 0 && !Runtime::IsQuitRequested(); --frames)
        Step();
}

void Script::Until(Words& words) {
    // Empties the caller's words, so that the check for surplus words in `Execute` passes, and
    // keeps the whole condition for the attempts below.
    const Words condition = std::exchange(words, Words(""));
    Words afterTarget = condition;
    const std::string path = afterTarget.Take("TARGET");
    // A target alone asks more of an object on the UI than it does in `expect`, which is content
    // once the object is active.
    if (afterTarget.AtEnd()) {
        // On the UI, an object is there when a person could act on it, not merely once it is active.
        return Retry([&] {
            const Object& object = Targets::FindObject(path);
            if (!object.IsActiveInHierarchy())
                throw ScriptFailure(path + " is not active");
            // What lies off the screen, such as further down a list, is there once it is active.
            if (object.Get<UiRect>())
                if (const std::optional<Vector2> place = Targets::OnScreen(object))
                    Targets::RequireReachable(object, *place);
        });
    }
    Retry([&] {
        // `Expect` uses up the words that it reads, so each attempt needs a copy of its own.
        Words copy = condition;
        Expect(copy);
    });
}

void Script::Settle(Words&) {
    // One piece of work often starts the next a frame or two after it ends.
    constexpr int kQuietFrames = 5;
    int quietFrames = 0;
    Retry([&] {
        // The quiet frames must follow one another: busy work in the fourth sets the count back to
        // 0. The exception below only tells `Retry` to run another frame and ask again.
        quietFrames = Background::IsBusy() ? 0 : quietFrames + 1;
        if (quietFrames < kQuietFrames)
            throw ScriptFailure("background work is still going on");
    });
}

void Script::Tap(Words& words) {
    mHand.Press(TakePlace(words), 1);
    mHand.Release();
    // One more frame after the release, so that the next command meets what the tap has set off.
    Step();
}

void Script::Drag(Words& words) {
    // Both places are found before the finger goes down, because `TakePlace` may run many frames
    // while it waits. The first is not looked up again after the search for the second.
    const Vector2 from = TakePlace(words);
    const Vector2 to = TakePlace(words);
    mHand.Press(from, TakeFingers(words));
    mHand.MoveTo(to, FramesIn(kStrokeSeconds));
    mHand.Release();
}

void Script::Press(Words& words) {
    // The place has a statement of its own because the order in which arguments are evaluated is
    // not fixed, and its words come before the number of fingers.
    const Vector2 place = TakePlace(words);
    // The fingers stay down after this line, for `move` and `release`. Another press before the
    // release is refused by the hand.
    mHand.Press(place, TakeFingers(words));
}

void Script::Move(Words& words) {
    const Vector2 place = TakePlace(words);
    mHand.MoveTo(place, FramesIn(words.TakeNumberOr("SECONDS", kStrokeSeconds)));
}

void Script::Release(Words&) {
    mHand.Release();
}

void Script::Pinch(Words& words) {
    const Vector2 place = TakePlace(words);
    const float factor = words.TakeNumber("FACTOR");
    // The hand raises the factor to fractional powers, which have no real value for a negative
    // number, and 0 would bring both fingers to one point.
    if (factor <= 0)
        throw ScriptFailure("FACTOR must be positive");
    mHand.Pinch(place, factor, words.TakeNumberOr("DEGREES", 0), FramesIn(kStrokeSeconds));
}

void Script::Wheel(Words& words) {
    const Vector2 place = TakePlace(words);
    mHand.TurnWheel(place, words.TakeNumber("NOTCHES"));
}

void Script::Type(Words& words) {
    Input::Get().TypeText(words.TakeText("TEXT"));
    Step();
}

void Script::PressKeys(Words& words) {
    std::vector<Key> keys;
    // The names are all looked up before a key goes down, so an unknown one leaves nothing
    // pressed.
    for (const std::string& name : Text::Split(words.Take("NAME"), "+")) {
        const std::optional<Key> key = KeyNamed(name);
        if (!key)
            throw ScriptFailure(fmt::format("there is no key \"{}\"", name));
        keys.push_back(*key);
    }
    // Keys joined by "+" go down together in one frame and come up together in the next, so the
    // application sees them held at the same time.
    for (const bool down : {true, false}) {
        for (const Key key : keys)
            Input::Get().SetKey(key, down);
        Step();
    }
}

void Script::Resize(Words& words) {
    mPlayer->Resize(ParseSize(words.Take("WxH")));
    // The frame lets the application take in the new size before the next command looks at the
    // scene.
    Step();
}

void Script::TurnGyroscope(Words& words) {
    const float pitch = words.TakeNumber("PITCH");
    const float yaw = words.TakeNumber("YAW");
    const float roll = words.TakeNumberOr("ROLL", 0);
    Device::Current().gyroscope.SetInScene(Quaternion::Euler(pitch, yaw, roll));
    Step();
}

void Script::TurnDevice(Words& words) {
    const std::string name = words.Take("NAME");
    const auto orientation = ParseEnum<DeviceOrientation>(name);
    if (!orientation) {
        std::vector<std::string> known;
        // Relies on the enumerators having consecutive values from `Unknown` to `FaceDown`; one
        // added outside that range would be missing from the message.
        for (int value = int(DeviceOrientation::Unknown); value <= int(DeviceOrientation::FaceDown); ++value)
            known.emplace_back(EnumName(DeviceOrientation(value)));
        throw ScriptFailure(DescribeUnknown("orientation", name, known));
    }
    Device::Current().SetHeldOrientation(*orientation);
    Step();
}

void Script::Get(Words& words) {
    // Prints JSON, the form in which `set` and `expect` take their values.
    fmt::print("{}\n", ReadMember(words).Dump());
}

void Script::Remember(Words& words) {
    const std::string name = words.Take("NAME");
    // The right side of an assignment is evaluated first, so a failed read leaves no empty entry
    // behind. A name used again gets the new value.
    mRemembered[name] = ReadMember(words);
}

void Script::Set(Words& words) {
    const Targets::Target target = Targets::Find(words.Take("TARGET"));
    // Taken before the call below, since `TakeValue` uses up all that is left of the line.
    const std::string member = words.Take("Type.member");
    ByName::Set(*target.entity, member, TakeValue(words));
    Step();
}

void Script::Expect(Words& words) {
    // Looks ahead on a copy. If more follows the target, the original words are still whole and
    // `ReadMember` takes the target from them again.
    Words afterTarget = words;
    if (const std::string path = afterTarget.Take("TARGET"); afterTarget.AtEnd()) {
        // Hands back the used-up words, so that `Execute` finds nothing left over.
        words = afterTarget;
        if (!Targets::FindObject(path).IsActiveInHierarchy())
            throw ScriptFailure(path + " is not active");
        return;
    }
    // The order of these three statements is the order of the words. For "expect Door Lift.height
    // < 3" they read the member, the sign and the 3; a height of 4 then fails with "expected less
    // than 3, found 4".
    const Json actual = ReadMember(words);
    const Comparison comparison(words);
    const Json expected = TakeValue(words);
    if (!comparison.Holds(actual, expected))
        throw ScriptFailure(
            fmt::format("expected {}{}, found {}", comparison.Phrase(), expected.Dump(), actual.Dump()));
}

void Script::Call(Words& words) {
    const Targets::Target target = Targets::Find(words.Take("TARGET"));
    const std::string operation = words.Take("Type.Operation");
    // A line that ends here passes a null pointer, which differs from a written null: that one
    // arrives as a JSON value.
    const std::optional<Json> value = words.AtEnd() ? std::nullopt : std::optional(TakeValue(words));
    ByName::Call(*target.entity, operation, value ? &*value : nullptr);
    Step();
}

void Script::Tree(Words& words) {
    if (!words.AtEnd())
        return Targets::PrintTree(Targets::FindObject(words.Take("TARGET")));
    // Without a target the tops themselves are left out, and the printing starts with their
    // children.
    for (const Object* top : Scenes::Tops())
        for (const Object* root : top->Children())
            Targets::PrintTree(*root);
}

void Script::Screenshot(Words& words) {
    const std::string file = words.Take("FILE");
    // A whole path is used as it stands. Other names are kept below the output folder: with "out"
    // as the folder, "menu/first.png" goes to "out/menu/first.png", while "../first.png" is
    // refused.
    if (file.starts_with('/'))
        return SaveImage(Rendering::Get().ReadScreen(), file, kDefaultJpegQuality, PngEffort::Fast);
    const std::optional<std::string> below = Paths::Confined(file);
    if (!below)
        throw ScriptFailure(fmt::format(
            "\"{}\" leaves the output folder {}: name a file below it, or give a whole path", file, mOptions.output));
    SaveImage(Rendering::Get().ReadScreen(), Paths::Join(mOptions.output, *below), kDefaultJpegQuality,
              PngEffort::Fast);
}

void Script::Stats(Words&) {
    // Without a window the last frames may not have been drawn, so one is drawn now to make the
    // counts fit the present scene. It happens outside `Player::Step` and does not enter the frame
    // times.
    Rendering::Get().DrawFrame();
    const RenderStats drawn = Rendering::Get().Stats();
    // Taking the times also resets them, so each `stats` covers the frames since the one before.
    // When there were none, the mean is divided by 1 instead of 0 and comes out as 0.
    const Player::FrameTimes times = mPlayer->TakeFrameTimes();
    const Json stats = Json::Object{{"objects", Object::LiveCount()},
                                    {"textures", drawn.textures},
                                    {"meshes", drawn.meshes},
                                    {"particleSystems", LiveCount<ParticleSystem>::Get()},
                                    {"voices", LiveCount<Voice>::Get()},
                                    {"timelines", LiveCount<TimelineDirector>::Get()},
                                    {"drawCalls", drawn.drawCalls},
                                    {"triangles", drawn.triangles},
                                    {"frames", times.count},
                                    {"meanFrameMs", ToHundredths(times.total * 1000 / std::max(times.count, 1))},
                                    {"longestFrameMs", ToHundredths(times.longest * 1000)},
                                    {"memoryMiB", ToHundredths(ResidentMebibytes())},
                                    {"heapMiB", ToHundredths(HeapMebibytes())},
                                    {"textureMiB", ToHundredths(double(drawn.textureBytes) / (1 << 20))},
                                    {"meshMiB", ToHundredths(double(drawn.meshBytes) / (1 << 20))}};
    fmt::print("{}\n", stats.Dump());
}

void Script::Draw(Words& words) {
    const bool on = words.TakeIf("on");
    if (!on && !words.TakeIf("off"))
        throw ScriptFailure("\"on\" or \"off\" is missing");
    // Matters without a window or with a minimised one, since a visible window is drawn in any
    // case. While it is on, the frame times in `stats` include the drawing.
    mPlayer->SetAlwaysDrawing(on);
}

} // namespace Morvana

#pragma once

#include "player/Player.h"
#include "player/script/ErrorWatch.h"
#include "player/script/Hand.h"
#include "player/script/Words.h"

#include <map>

namespace Morvana {

/// Runs the player through a file of commands, on a simulated clock. `docs/scripts.md` describes them.
class Script {
public:
    explicit Script(Options options);

    /// Throws at the first failure, naming its line.
    void Run();

private:
    void Execute(Words words);
    void Step();
    /// Steps until `attempt` no longer throws; when the time is up, its failure is the script's.
    void Retry(const std::function<void()>& attempt);

    Engine::Vector2 TakePlace(Words& words);
    Engine::Json TakeValue(Words& words) const;

    void Wait(Words& words);
    void Until(Words& words);
    void Settle(Words& words);
    void Tap(Words& words);
    void Drag(Words& words);
    void Press(Words& words);
    void Move(Words& words);
    void Release(Words& words);
    void Pinch(Words& words);
    void Wheel(Words& words);
    void Type(Words& words);
    void PressKeys(Words& words);
    void Resize(Words& words);
    void TurnDevice(Words& words);
    void TurnGyroscope(Words& words);
    void Get(Words& words);
    void Remember(Words& words);
    void Set(Words& words);
    void Expect(Words& words);
    void Call(Words& words);
    void Tree(Words& words);
    void Screenshot(Words& words);
    void Stats(Words& words);
    void Draw(Words& words);

    Options mOptions;
    ErrorWatch mErrors;
    std::optional<Player> mPlayer;
    Hand mHand;
    std::map<std::string, Engine::Json> mRemembered;
};

} // namespace Morvana

/*
 * Plays one named clip at a time by moving a clock and writing the clip's values through a
 * `ClipBinding`. `Play` looks a clip up, binds it and shows its start; `OnLateFrame` then moves
 * the clock and shows the clip again, until `Stop` drops the binding. Index, length and binding
 * belong to the same clip, so `Play` sets them together.
 */
#include "engine/animation/ClipPlayer.h"

namespace Engine {

void ClipPlayer::AddClip(AnimationClip added, std::string name) {
    added.name = std::move(name);
    for (AnimationClip& existing : clips)
        if (existing.name == added.name) {
            const bool playing = mPlaying && &clips[*mPlaying] == &existing;
            existing = std::move(added);
            // The length and the binding came from the replaced clip, so the new one is played
            // again, from 0.
            if (playing)
                Play(existing.name);
            return;
        }
    clips.push_back(std::move(added));
}

const AnimationClip* ClipPlayer::Find(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &AnimationClip::name);
    return found == clips.end() ? nullptr : &*found;
}

bool ClipPlayer::Play(std::string_view name) {
    const AnimationClip* found = Find(name);
    if (!found) {
        Log::Warning("{} has no clip \"{}\"", Address(), name);
        return false;
    }
    // An index stays valid when `push_back` in `AddClip` moves the clips; a pointer would not.
    mPlaying = std::size_t(found - clips.data());
    mTime = 0;
    mLength = found->Length();
    mBinding = HasWoken() ? ClipBinding(*found, GetObject()) : ClipBinding();
    Show();
    return true;
}

void ClipPlayer::Stop() {
    mPlaying.reset();
    mTime = 0;
    mBinding = {};
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
    return mPlaying && *mPlaying < clips.size() && clips[*mPlaying].name == name;
}

float ClipPlayer::GetStateTime(std::string_view name) const {
    return IsPlaying(name) ? mTime : 0;
}

void ClipPlayer::SetStateTime(std::string_view name, float seconds) {
    // Starting another clip here also ends the current one; an unknown name leaves everything as
    // it is.
    if (!IsPlaying(name) && !Play(name))
        return;
    mTime = seconds;
    Show();
}

float ClipPlayer::GetStateLength(std::string_view name) const {
    const AnimationClip* found = Find(name);
    return found ? found->Length() : 0;
}

void ClipPlayer::OnEnabled() {
    if (playAutomatically && !clip.empty())
        Play(clip);
}

void ClipPlayer::OnLateFrame() {
    if (!mPlaying)
        return;
    mTime += Time::Delta();
    if (!loop && mTime > mLength) {
        // The last frame shows the end exactly.
        mTime = mLength;
        // `Stop` drops the binding, so the end must be shown first: at length 2, a step from 1.9
        // to 2.1 shows 2.
        Show();
        Stop();
        return;
    }
    Show();
}

void ClipPlayer::Show() const {
    // `mTime` itself is not wrapped, so for a looping clip `GetStateTime` grows past the length.
    mBinding.Sample(loop ? Repeat(mTime, mLength) : mTime);
}

void ClipPlayer::Describe(Type<ClipPlayer>& type) {
    type.Setting("clips", &ClipPlayer::clips)
        .Setting("clip", &ClipPlayer::clip)
        .Setting("playAutomatically", &ClipPlayer::playAutomatically)
        .Setting("loop", &ClipPlayer::loop)
        .Property("isPlaying", [](const ClipPlayer& player) { return player.IsPlaying(); })
        .Operation("Play", [](ClipPlayer& player, const std::string& name) { player.Play(name); })
        .Operation("Stop", &ClipPlayer::Stop);
}

} // namespace Engine

/*
 * Shows a slideshow of background pictures that crossfade and drift. Slideshow takes pictures from
 * a shuffled queue, loads those that are not cached and hands each to the fader; the fader gives
 * it to the front image, starts that image's drift and swaps front and back once the fade is over.
 * SwapBackground must be called to start it, and disabling the component ends it. The drift
 * disables itself at the end of a move and is woken by the next StartRandomMove.
 */
#include "morvana/ui/background/BackgroundDiaporama.h"

#include "engine/base/Random.h"
#include "engine/render/TextureRequest.h"
#include "engine/ui/layout/Fitters.h"

using namespace Engine;

namespace Morvana {

// Points are in units of one step from the centre, x to the right and y up; OnFrame scales them by
// moveExtantSize.
std::vector<Vector2> RandowUiSideMove::MovePoints::Points() const {
    const std::pair<bool, Vector2> grid[] = {
        {topLeft, {-1, 1}},    {topCenter, {0, 1}},    {topRight, {1, 1}},
        {middleLeft, {-1, 0}}, {middleCenter, {0, 0}}, {middleRight, {1, 0}},
        {lowerLeft, {-1, -1}}, {lowerCenter, {0, -1}}, {lowerRight, {1, -1}},
    };
    std::vector<Vector2> points;
    for (const auto& [allowed, point] : grid)
        if (allowed)
            points.push_back(point);
    return points;
}

void RandowUiSideMove::SetAspectMode(AspectMode mode) {
    if (std::exchange(m_AspectMode, mode) != mode)
        UpdateRect(true);
}

void RandowUiSideMove::SetAspectRatio(float ratio) {
    if (std::exchange(m_AspectRatio, ratio) != ratio)
        UpdateRect(true);
}

void RandowUiSideMove::UpdateRect(bool setPosition) {
    // Written as a negation so that a ratio that is not a number is turned away too.
    if (m_AspectMode == AspectMode::None || !(m_AspectRatio > 0))
        return;
    UiRect& rect = UiRect::Of(GetObject());
    const UiRect* parent = rect.ParentRect();
    const Vector2 room = parent ? parent->Size() : Vector2();
    if (setPosition) {
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetAnchoredPosition({0, 0});
    }
    const float r = m_AspectRatio;
    // Size deltas are relative to the anchored span, so the parent's share is subtracted. In a
    // 1000 by 500 parent with ratio 1 and full anchors, FitInParent sets a delta of (-500, 0), a
    // 500 square inside the parent; otherwise it is (0, 500), a 1000 square that covers it.
    const Vector2 span = rect.AnchorMax() - rect.AnchorMin();
    // A size along one axis, and that of the parent along the other.
    if ((room.y * r < room.x) != (m_AspectMode == AspectMode::FitInParent))
        rect.SetSizeDelta({0, room.x / r - room.y * span.y});
    else
        rect.SetSizeDelta({room.y * r - room.x * span.x, 0});
}

bool RandowUiSideMove::Init() {
    if (isInit)
        return true;
    // Read once: flags changed after a successful Init have no effect. A failed Init is tried
    // again on the next call.
    availableMovePoints = movePoints.Points();
    if (availableMovePoints.size() < 2) {
        Log::Error("Not enought points set");
        SetEnabled(false);
        return false;
    }
    return isInit = true;
}

void RandowUiSideMove::StartRandomMove() {
    if (!Init())
        return;
    Random& random = Random::Shared();
    const int count = int(availableMovePoints.size());
    startPoint = random.Integer(0, count);
    // Init has ensured at least two points; with one, this loop would never end.
    do
        endPoint = random.Integer(0, count);
    while (endPoint == startPoint);
    currentTime = 0;
    SetEnabled(true);
}

void RandowUiSideMove::OnEnabled() {
    UpdateRect(true);
}

void RandowUiSideMove::OnFrame() {
    // When enabled before the first StartRandomMove, there are no points to index yet.
    if (!isInit)
        return;
    const Vector2 from = availableMovePoints[startPoint];
    const Vector2 to = availableMovePoints[endPoint];
    if (currentTime > moveTime) {
        GetObject().SetLocalPosition(Vector3(to * moveExtantSize));
        SetEnabled(false);
        return;
    }
    // With a moveTime of 10, from (-1, 0) to (1, 0), 2.5 seconds give t = 0.25 and the point
    // (-0.5, 0). A moveTime of 0 jumps to the end.
    const float t = moveTime > 0 ? Clamp01(currentTime / moveTime) : 1;
    GetObject().SetLocalPosition(Vector3(Lerp(from, to, t) * moveExtantSize));
    currentTime += Time::Delta();
}

void RandowUiSideMove::MovePoints::Describe(Type<MovePoints>& type) {
    type.Setting("topLeft", &MovePoints::topLeft)
        .Setting("topCenter", &MovePoints::topCenter)
        .Setting("topRight", &MovePoints::topRight)
        .Setting("middleLeft", &MovePoints::middleLeft)
        .Setting("middleCenter", &MovePoints::middleCenter)
        .Setting("middleRight", &MovePoints::middleRight)
        .Setting("lowerLeft", &MovePoints::lowerLeft)
        .Setting("lowerCenter", &MovePoints::lowerCenter)
        .Setting("lowerRight", &MovePoints::lowerRight);
}

void RandowUiSideMove::Describe(Type<RandowUiSideMove>& type) {
    type.Requires<UiRect>()
        .Setting("movePoints", &RandowUiSideMove::movePoints)
        .Setting("moveExtantSize", &RandowUiSideMove::moveExtantSize)
        .Setting("moveTime", &RandowUiSideMove::moveTime)
        .Setting("m_AspectMode", &RandowUiSideMove::m_AspectMode, &RandowUiSideMove::SetAspectMode)
        .Setting("m_AspectRatio", &RandowUiSideMove::m_AspectRatio, &RandowUiSideMove::SetAspectRatio)
        .Operation("StartRandomMove", &RandowUiSideMove::StartRandomMove);
}

// bFront is the image that the next fade brings in, bBack the one showing until then.
void BackgroundRawImageFader::OnCreated() {
    bFront = background2;
    bBack = background1;
}

void BackgroundRawImageFader::SetAlpha(Graphic& image, float alpha) {
    Color color = image.GetColor();
    color.a = alpha;
    image.SetColor(color);
}

bool BackgroundRawImageFader::Fade(Shared<Texture> img, float t, int width, int height,
                                   std::function<void()> onFadeDone) {
    // A refused picture is dropped: it is not queued and onFadeDone is not called.
    if (mFading)
        return false;
    mFading = Start(Fading(std::move(img), t, width, height, std::move(onFadeDone)));
    return true;
}

Routine BackgroundRawImageFader::Fading(Shared<Texture> img, float t, int width, int height,
                                        std::function<void()> onFadeDone) {
    RawImage& front = *bFront;
    // Made transparent before it is activated, so that the picture does not flash up at full
    // strength.
    SetAlpha(front, 0);
    front.SetTexture(img);
    if (img)
        front.SetNativeSize();
    front.GetObject().SetActive(true);
    // The last sibling is drawn on top, so the new picture fades in over the old.
    front.GetObject().MoveToLast();
    const float ratio = height > 0 ? float(width) / float(height) : 0;
    if (AspectFitter* fitter = front.Get<AspectFitter>())
        fitter->SetRatio(ratio);
    if (RandowUiSideMove* drift = front.Get<RandowUiSideMove>()) {
        if (ratio > 0 && drift->aspectRatio() != ratio)
            drift->SetAspectRatio(ratio);
        drift->StartRandomMove();
    }
    Routine fade = Over(t, [&front](float share) { SetAlpha(front, share); }, {.atEndOfFrame = true});
    AWAIT(fade);
    AWAIT(Wait::NextFrame());
    // The fade has ended, so the old image can be hidden and its texture released.
    if (bBack) {
        bBack->GetObject().SetActive(false);
        bBack->SetTexture(nullptr);
    }
    AWAIT(Wait::NextFrame());
    // The handle is cleared and the images swapped before the callback, so that onFadeDone can
    // start the next Fade itself.
    mFading = {};
    std::swap(bFront, bBack);
    if (onFadeDone)
        onFadeDone();
}

void BackgroundRawImageFader::OnDisabled() {
    for (const Ref<RawImage>& image : {background1, background2})
        if (image)
            image->SetTexture(nullptr);
    // Stopped midway, a fade neither swaps the images nor calls onFadeDone; clearing the handle
    // lets Fade accept pictures again.
    mFading.Stop();
    mFading = {};
}

void BackgroundRawImageFader::Describe(Type<BackgroundRawImageFader>& type) {
    type.Setting("background1", &BackgroundRawImageFader::background1)
        .Setting("background2", &BackgroundRawImageFader::background2)
        .Property("IsFading", &BackgroundRawImageFader::IsFading);
}

void BackgroundDiaporama::SwapBackground() {
    // Each call adds a further slideshow; they draw on one queue and one cache.
    mSlideshows.push_back(Start(Slideshow()));
}

std::vector<BackgroundDiaporama::BackgroundDiaporamaItemInfo> BackgroundDiaporama::NextCycle() {
    std::vector<BackgroundDiaporamaItemInfo> cycle = imageList;
    Random& random = Random::Shared();
    // Shuffles from the back: place n - 1 gets one of the first n entries, possibly its own.
    for (std::size_t n = cycle.size(); n >= 2; --n)
        std::swap(cycle[random.Integer(0, int(n))], cycle[n - 1]);
    // A new cycle that opens with the last picture of the old one moves it to the end: after C,
    // the order C A B becomes A B C.
    if (lastBackground && cycle.size() > 1 && cycle.front() == *lastBackground)
        std::rotate(cycle.begin(), cycle.begin() + 1, cycle.end());
    if (!cycle.empty())
        lastBackground = cycle.back();
    return cycle;
}

Routine BackgroundDiaporama::Slideshow() {
    if (imageList.empty())
        co_return;
    while (true) {
        if (queueList.empty()) {
            const std::vector<BackgroundDiaporamaItemInfo> cycle = NextCycle();
            queueList.assign(cycle.begin(), cycle.end());
        }
        const BackgroundDiaporamaItemInfo item = queueList.front();
        queueList.pop_front();
        if (!Cached(item.imagePath)) {
            const ResourceTextureRequest request(item.imagePath);
            AWAIT(request);
            AddToCache(item.imagePath, request.Result());
        }
        if (fader) {
            const Shared<Texture> texture = *Cached(item.imagePath);
            // While a fade runs, this picture is passed over.
            fader->Fade(texture, fadeTime, item.width, item.height);
        }
        // Counted from the start of the fade, which is not awaited; a load adds to the time
        // between pictures.
        AWAIT(Wait::Seconds(changeRate));
    }
}

// Points into the vector, so the result holds only until the cache changes.
const Shared<Texture>* BackgroundDiaporama::Cached(const std::string& path) const {
    const auto found = std::ranges::find(cachedTexture, path, &std::pair<std::string, Shared<Texture>>::first);
    return found != cachedTexture.end() ? &found->second : nullptr;
}

void BackgroundDiaporama::AddToCache(const std::string& path, Shared<Texture> texture) {
    std::erase_if(cachedTexture, [&](const auto& entry) { return entry.first == path; });
    cachedTexture.insert(cachedTexture.begin(), {path, std::move(texture)});
    // New loads go to the front and a hit does not move an entry, so the oldest load is dropped:
    // with a size of 2, B A becomes C B once C is loaded.
    if (int(cachedTexture.size()) > std::max(cacheSize, 0))
        cachedTexture.resize(std::max(cacheSize, 0));
}

void BackgroundDiaporama::OnDisabled() {
    for (RoutineHandle& slideshow : mSlideshows)
        slideshow.Stop();
    mSlideshows.clear();
    // The pictures go as soon as the faders let go of them too; the queue stays, to go on with the cycle.
    cachedTexture.clear();
}

void BackgroundDiaporama::BackgroundDiaporamaItemInfo::Describe(Type<BackgroundDiaporamaItemInfo>& type) {
    type.Setting("imagePath", &BackgroundDiaporamaItemInfo::imagePath)
        .Setting("width", &BackgroundDiaporamaItemInfo::width)
        .Setting("height", &BackgroundDiaporamaItemInfo::height);
}

void BackgroundDiaporama::Describe(Type<BackgroundDiaporama>& type) {
    type.Setting("fader", &BackgroundDiaporama::fader)
        .Setting("imageList", &BackgroundDiaporama::imageList)
        .Setting("fadeTime", &BackgroundDiaporama::fadeTime)
        .Setting("changeRate", &BackgroundDiaporama::changeRate)
        .Setting("cacheSize", &BackgroundDiaporama::cacheSize)
        .Property("CachedCount", &BackgroundDiaporama::CachedCount)
        .Operation("SwapBackground", &BackgroundDiaporama::SwapBackground);
}

} // namespace Morvana

#include "morvana/building/hub/PoiHub.h"

#include "engine/input/TouchManager.h"
#include "engine/locale/Localization.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Wait.h"

#include <bit>
#include <cmath>
#include <limits>

using namespace Engine;

namespace Morvana {

namespace {

using Sector = ScreenHubPosition;

void Activate(const Ref<Object>& object, bool active) {
    if (object)
        object->SetActive(active);
}

template <class Label>
void SetShown(const Ref<Label>& label, const std::string& text, bool shown) {
    if (!label)
        return;
    label->SetText(text);
    label->GetObject().SetActive(shown);
}

/// By row from the bottom, then by column; `NONE` marks the middle cell, which keeps the previous sector.
constexpr Sector kByCell[3][3] = {{Sector::BOTTOM_LEFT, Sector::BOTTOM, Sector::BOTTOM_RIGHT},
                                  {Sector::LEFT, Sector::NONE, Sector::RIGHT},
                                  {Sector::TOP_LEFT, Sector::TOP, Sector::TOP_RIGHT}};

/// The same for every cell that the grid lines tell, the far edges included.
constexpr auto kByGridCell = [] {
    std::array<std::array<Sector, PoiHubGrid::kCells + 1>, PoiHubGrid::kCells + 1> cells{};
    for (std::size_t row = 0; row < cells.size(); ++row)
        for (std::size_t column = 0; column < cells.size(); ++column)
            cells[row][column] = kByCell[std::min<std::size_t>(row, 2)][std::min<std::size_t>(column, 2)];
    return cells;
}();

} // namespace

ScreenHubPosition SectorOfCell(int column, int row, ScreenHubPosition previous) {
    // Any column or row beyond the second counts as the last.
    const Sector sector = kByCell[std::min(unsigned(row), 2u)][std::min(unsigned(column), 2u)];
    return sector == Sector::NONE ? previous : sector;
}

PoiHubGrid PoiHubGrid::Of(Vector2 screen) {
    PoiHubGrid grid;
    // The least point whose quotient by the cell, as rounded, reaches k: a few steps from k cells at most. The points
    // are positive, so the next float either way is the next integer of the bits.
    const auto line = [](float size, int k) {
        const float cell = size / float(kCells);
        if (!(cell > 0) || !std::isfinite(cell))
            return std::numeric_limits<float>::infinity(); // Every point falls in the first cell.
        const auto reaches = [&](float at) { return at / cell >= float(k); };
        const auto step = [](float at, int by) { return std::bit_cast<float>(std::bit_cast<std::int32_t>(at) + by); };
        float at = float(k) * cell;
        while (at > 0 && reaches(step(at, -1)))
            at = step(at, -1);
        while (!reaches(at))
            at = step(at, 1);
        return at;
    };
    for (int k = 1; k <= kCells; ++k)
        grid.lines[k - 1] = {line(screen.x, k), line(screen.y, k)};
    return grid;
}

// The item.

std::string PoiHubItem::Title() const {
    return sourceTerm ? sourceTerm->Translate(title) : Localization::Get().Translate(title);
}

std::string PoiHubItem::SubTitle() const {
    if (!showSubtitle)
        return "";
    return sourceTerm ? sourceTerm->Translate(subtitle) : Localization::Get().Translate(subtitle);
}

void PoiHubItem::OnEnabled() {
    if (!poiHubManager)
        poiHubManager = Scenes::FindFirst<PoiHubManager>();
    if (poiHubManager)
        poiHubManager->UpdateItem(*this, mScreenHubPosition);
}

PoiHubView PoiHubView::Of(const Camera& camera) {
    PoiHubView view{.projection = camera.Snapshot(), .screen = TouchManager::Get().ScreenSize()};
    // viewport = (point - pixels.min) / pixels.size, then (viewport * normalised.size + normalised.min) * screen.
    const Rect& pixels = view.projection.pixels;
    const Vector2 perPixel = view.screen * camera.viewport.Size() / Max(pixels.Size(), {1, 1});
    view.toTouchScale = perPixel;
    view.toTouchOffset = (camera.viewport.Min() * view.screen) - pixels.Min() * perPixel;
    view.grid = PoiHubGrid::Of(view.screen);
    view.visibleMin = pixels.Min();
    view.visibleMax = pixels.Max();
    return view;
}

bool PoiHubItem::GetPositionScreen(const Camera* c, Vector2& vp) const {
    if (!c) {
        vp = {};
        return false;
    }
    const PoiHubView view = PoiHubView::Of(*c);
    return IsOnScreen(view, view.projection.WorldToScreen(GetObject().Position()), vp);
}

bool PoiHubItem::IsOnScreen(const PoiHubView& view, Vector3 screenPoint, Vector2& vp) const {
    if (screenPoint.z <= 0)
        return false;
    // The viewport point, carried into the camera's rectangle and scaled to the screen as touches see it.
    vp = Vector2(screenPoint.x, screenPoint.y) * view.toTouchScale + view.toTouchOffset;
    // Without margins the bounds are the view's, as adding 0 leaves them.
    Vector2 low = view.visibleMin;
    Vector2 high = view.visibleMax;
    if (const Padding& margin = screenPixelVisibilityOffset; margin != Padding{}) {
        const Rect& pixels = view.projection.pixels;
        low = {pixels.x + float(margin.left), pixels.y + float(margin.bottom)};
        high = {pixels.x + pixels.width - float(margin.right), pixels.y + pixels.height - float(margin.top)};
    }
    return vp.x >= low.x && vp.x < high.x && vp.y >= low.y && vp.y < high.y;
}

void PoiHubItem::Refresh() {
    if (const Ref<Camera> camera = poiHubManager ? poiHubManager->ActiveCamera() : Ref<Camera>())
        Refresh(PoiHubView::Of(*camera));
}

void PoiHubItem::Refresh(const PoiHubView& view) {
    Locate(view);
    if (poiHubManager)
        poiHubManager->UpdateItem(*this, mScreenHubPosition);
}

ScreenHubPosition PoiHubItem::Locate(const PoiHubView& view) {
    return Locate(view, view.projection.WorldToScreen(GetObject().Position()));
}

// Inlined into the manager's loop, where every item goes through it on every refresh.
[[gnu::always_inline]] ScreenHubPosition PoiHubItem::Locate(const PoiHubView& view, Vector3 screenPoint) {
    mTargetPositionScreenPoint = screenPoint;
    if (IsOnScreen(view, screenPoint, mTargetScreenPixelPosition))
        return mScreenHubPosition = Sector::NONE;
    const Vector2 screen = view.screen;
    Vector3 point = screenPoint;
    if (point.z < 0) // Behind the camera the projection comes out mirrored about the screen's centre: undo that.
        point = {screen.x - point.x, screen.y - point.y, -point.z};
    // The screen's size is never negative: no need for the check of the bounds' order that clamping makes every time.
    mCappedTargetScreenPosition = {std::min(std::max(point.x, 0.0f), screen.x),
                                   std::min(std::max(point.y, 0.0f), screen.y), point.z};
    Sector sector;
    if (DivideWidthBy == PoiHubGrid::kCells && DivideHeightBy == PoiHubGrid::kCells) {
        mIndexH = view.grid.Column(mCappedTargetScreenPosition.x);
        mIndexV = view.grid.Row(mCappedTargetScreenPosition.y);
        sector = kByGridCell[mIndexV][mIndexH];
    } else {
        const float width = screen.x / float(std::max(DivideWidthBy, 1));
        const float height = screen.y / float(std::max(DivideHeightBy, 1));
        // The capped point is never negative, so truncating is flooring.
        mIndexH = width > 0 ? int(mCappedTargetScreenPosition.x / width) : 0;
        mIndexV = height > 0 ? int(mCappedTargetScreenPosition.y / height) : 0;
        sector = SectorOfCell(mIndexH, mIndexV, Sector::NONE);
    }
    return mScreenHubPosition = sector == Sector::NONE ? mScreenHubPosition : sector;
}

void PoiHubItem::Describe(Type<PoiHubItem>& type) {
    type.Setting("sourceTerm", &PoiHubItem::sourceTerm)
        .Setting("title", &PoiHubItem::title)
        .Setting("showSubtitle", &PoiHubItem::showSubtitle)
        .Setting("subtitle", &PoiHubItem::subtitle)
        .Setting("time", &PoiHubItem::time)
        .Setting("distance", &PoiHubItem::distance)
        .Setting("sprite", &PoiHubItem::sprite)
        .Setting("customUIBlueprint", &PoiHubItem::customUIBlueprint)
        .Setting("offScreen", &PoiHubItem::offScreen)
        .Setting("poiHubManager", &PoiHubItem::poiHubManager)
        .Setting("DivideWidthBy", &PoiHubItem::DivideWidthBy)
        .Setting("DivideHeightBy", &PoiHubItem::DivideHeightBy)
        .Setting("screenPixelVisibilityOffset", &PoiHubItem::screenPixelVisibilityOffset)
        .Operation("Refresh", static_cast<void (PoiHubItem::*)()>(&PoiHubItem::Refresh));
}

// The card.

void PoiHubItemUi::Init(const std::string& _title, const std::string& _subtitle, int _time, int _distance,
                        const Shared<Sprite>& sprite, bool handleTimeLabel, bool handleDistanceLabel) {
    if (titleLabel)
        titleLabel->SetText(_title);
    SetShown(subtitleLabel, _subtitle, !_subtitle.empty());
    if (handleTimeLabel)
        SetShown(timeLabel, fmt::format("{}<size=0.8e>min</size>", _time), _time > 0);
    if (handleDistanceLabel)
        SetShown(distanceLabel, fmt::format("{}<size=0.8e>km</size>", _distance), _distance > 0);
    if (image) {
        image->GetObject().SetActive(bool(sprite));
        if (sprite)
            image->SetSprite(sprite);
    }
}

void PoiHubItemUi::Describe(Type<PoiHubItemUi>& type) {
    type.Setting("timeLabel", &PoiHubItemUi::timeLabel)
        .Setting("distanceLabel", &PoiHubItemUi::distanceLabel)
        .Setting("titleLabel", &PoiHubItemUi::titleLabel)
        .Setting("subtitleLabel", &PoiHubItemUi::subtitleLabel)
        .Setting("image", &PoiHubItemUi::image);
}

// The edge container.

void PoiHubParentUi::OnEnabled() {
    if (PoiHubManager* manager = Scenes::FindFirst<PoiHubManager>())
        manager->RegisterHubParentItemUI(*this);
    InitArrows();
}

bool PoiHubParentUi::Holds(const Object& holder, const Object& card) {
    // A scale is 1 exactly when its bits are those of 1, which compares as plain integers.
    static constexpr std::array<std::uint32_t, 3> kUnit = std::bit_cast<std::array<std::uint32_t, 3>>(kUnitScale);
    return card.Parent() == &holder && std::bit_cast<std::array<std::uint32_t, 3>>(card.LocalScale()) == kUnit;
}

void PoiHubParentUi::SetItem(Object& _itemTr) const {
    if (!parentTr || Holds(*parentTr, _itemTr))
        return;
    if (_itemTr.Parent() != parentTr.Get())
        _itemTr.SetParent(parentTr.Get(), Keep::Local);
    if (constexpr Vector3 unit{1, 1, 1}; _itemTr.LocalScale() != unit)
        _itemTr.SetLocalScale(unit);
}

void PoiHubParentUi::Refresh() {
    ChangeState(parentTr && parentTr->ChildCount() > 0);
}

void PoiHubParentUi::InitArrows() {
    const bool top =
        screenPosition == Sector::TOP_LEFT || screenPosition == Sector::TOP || screenPosition == Sector::TOP_RIGHT;
    const bool bottom = screenPosition == Sector::BOTTOM_LEFT || screenPosition == Sector::BOTTOM ||
                        screenPosition == Sector::BOTTOM_RIGHT;
    const bool left =
        screenPosition == Sector::TOP_LEFT || screenPosition == Sector::LEFT || screenPosition == Sector::BOTTOM_LEFT;
    const bool right = screenPosition == Sector::TOP_RIGHT || screenPosition == Sector::RIGHT ||
                       screenPosition == Sector::BOTTOM_RIGHT;
    Activate(arrowTop, top);
    Activate(arrowBottom, bottom);
    Activate(arrowLeft, left);
    Activate(arrowRight, right);
}

void PoiHubParentUi::ChangeState(bool _state) {
    GetObject().SetActive(_state);
}

void PoiHubParentUi::Describe(Type<PoiHubParentUi>& type) {
    type.Setting("parentTr", &PoiHubParentUi::parentTr)
        .Setting("screenPosition", &PoiHubParentUi::screenPosition)
        .Setting("arrowLeft", &PoiHubParentUi::arrowLeft)
        .Setting("arrowRight", &PoiHubParentUi::arrowRight)
        .Setting("arrowTop", &PoiHubParentUi::arrowTop)
        .Setting("arrowBottom", &PoiHubParentUi::arrowBottom)
        .Operation("Refresh", &PoiHubParentUi::Refresh)
        .Operation("Show", &PoiHubParentUi::Show)
        .Operation("Hide", &PoiHubParentUi::Hide);
}

// The manager.

void PoiHubManager::UpdateItem(PoiHubItem& _item, ScreenHubPosition _screenHubPosition) {
    if (const auto known = mHubIndex.find(Ref(&_item)); known != mHubIndex.end()) {
        mOrganizableHubs[known->second].screenPosition = _screenHubPosition;
        return;
    }
    {
        const bool custom = bool(_item.customUIBlueprint);
        const Prototype<PoiHubItemUi>& blueprint = custom ? _item.customUIBlueprint : pointerBlueprint;
        if (!blueprint.Get())
            return Log::Warning("{}: no card to make for {}", Address(), _item.GetObject().Address());
        PoiHubItemUi& card = blueprint.Instantiate(pointerDefaultParent.Get());
        card.Init(_item.Title(), _item.SubTitle(), _item.time, _item.distance, _item.sprite, !custom, !custom);
        mHubIndex.emplace(_item, mOrganizableHubs.size());
        mOrganizableHubs.push_back({_item.Title(), _screenHubPosition, _item, card});
        mPlacements.push_back({&_item, &_item.GetObject(), &card.GetObject()});
        mPointsStale = true;
    }
}

Ref<Camera> PoiHubManager::ActiveCamera() {
    const auto usable = [](const Camera* camera) {
        return camera && camera->GetObject().IsActiveInHierarchy() && camera->IsEnabled();
    };
    if (!usable(mCurrentCamera.Get())) {
        const auto found = std::ranges::find_if(cameras, usable, &CrossSceneRef<Camera>::Get);
        mCurrentCamera = found == cameras.end() ? nullptr : found->Get();
    }
    return mCurrentCamera;
}

void PoiHubManager::RegisterHubParentItemUI(PoiHubParentUi& _itemParentUi) {
    if (std::ranges::find(mPoiHubParentItemUis, &_itemParentUi, &Ref<PoiHubParentUi>::Get) ==
        mPoiHubParentItemUis.end())
        mPoiHubParentItemUis.emplace_back(_itemParentUi);
}

void PoiHubManager::RefreshHubs() {
    // The first registered container of each sector, and what receives its cards, looked up once for all the items.
    struct Edge {
        PoiHubParentUi* container = nullptr;
        Object* holder = nullptr;
    };
    Edge edges[std::size_t(Sector::NONE) + 1] = {};
    for (const Ref<PoiHubParentUi>& container : mPoiHubParentItemUis)
        if (PoiHubParentUi* each = container.Get(); each && !edges[std::size_t(each->screenPosition)].container)
            edges[std::size_t(each->screenPosition)] = {each, each->parentTr.Get()};
    const Ref<Camera> camera = ActiveCamera();
    if (!camera) {
        if (std::ranges::any_of(mOrganizableHubs, [](const OrganizableHub& hub) { return !hub.item; }))
            DropDestroyed();
        return;
    }
    const PoiHubView view = PoiHubView::Of(*camera);
    // While nothing was destroyed since every item and card were last seen alive, none needs looking at again.
    const std::uint64_t destructions = Object::Destructions();
    const bool checked = mAliveAt != destructions;
    bool allAlive = !checked;
    if (mPointsStale || mMovesSeen != PoiHubItem::sMoves)
        TakePoints();
    // All the points at once, then each in turn; those that the loop adds, or that code run meanwhile moves, are
    // projected one by one.
    view.projection.WorldToScreen(mPoints, mOnScreen);
    std::size_t projected = mOnScreen.Size();
    const float* const onScreenX = mOnScreen.x.data();
    const float* const onScreenY = mOnScreen.y.data();
    const float* const onScreenZ = mOnScreen.z.data();
    const AnyRef self(this);
    // The lists are read in place; what runs code of other components (an item reporting to another manager, a card
    // changing parent) may add to them, and they are taken again after it.
    OrganizableHub* hubs = mOrganizableHubs.data();
    const Placement* placements = mPlacements.data();
    std::size_t count = mOrganizableHubs.size();
    const auto retake = [&] {
        hubs = mOrganizableHubs.data();
        placements = mPlacements.data();
        count = mOrganizableHubs.size();
        allAlive = allAlive && Object::Destructions() == destructions;
        if (mMovesSeen != PoiHubItem::sMoves)
            projected = 0;
    };
    bool destroyed = false;
    for (std::size_t index = 0; index < count; ++index) {
        OrganizableHub& hub = hubs[index];
        if (!allAlive && !hub.item) {
            destroyed = true;
            continue;
        }
        const Placement placed = placements[index];
        PoiHubItem& item = *placed.item;
        Sector sector;
        // An item that reports here is placed directly, without looking its hub up.
        if (item.poiHubManager == self) {
            const Vector3 screenPoint = index < projected
                                            ? Vector3(onScreenX[index], onScreenY[index], onScreenZ[index])
                                            : view.projection.WorldToScreen(placed.point->Position());
            sector = hub.screenPosition = item.Locate(view, screenPoint);
        } else {
            item.Refresh(view);
            retake();
            sector = item.CurrentSreenPosition();
        }
        // A hub whose card went moves none; a container without a holder takes no card; a card already in place needs
        // no call.
        const Edge& edge = edges[std::size_t(sector)];
        if ((!allAlive && !hubs[index].itemUi) || !edge.holder || PoiHubParentUi::Holds(*edge.holder, *placed.card))
            continue;
        edge.container->SetItem(*placed.card);
        retake();
    }
    if (destroyed)
        DropDestroyed();
    // The items seen alive still are when nothing was destroyed since, and the dead ones are gone; while a card is
    // missing, every refresh looks.
    if (checked && Object::Destructions() == destructions &&
        std::ranges::all_of(mOrganizableHubs, [](const OrganizableHub& hub) { return bool(hub.itemUi); }))
        mAliveAt = destructions;
}

void PoiHubManager::TakePoints() {
    mPoints.Resize(mPlacements.size());
    for (std::size_t index = 0; index < mPlacements.size(); ++index)
        if (mOrganizableHubs[index].item)
            mPoints.Set(index, mPlacements[index].point->Position());
    mPointsStale = false;
    mMovesSeen = PoiHubItem::sMoves;
}

void PoiHubManager::DropDestroyed() {
    // An item whose object went (its scene was unloaded) goes with its card; one that is only disabled stays.
    std::size_t kept = 0;
    for (std::size_t index = 0; index < mOrganizableHubs.size(); ++index) {
        OrganizableHub& hub = mOrganizableHubs[index];
        if (!hub.item) {
            if (hub.itemUi)
                hub.itemUi->GetObject().Destroy();
            continue;
        }
        if (kept != index) {
            mOrganizableHubs[kept] = std::move(hub);
            mPlacements[kept] = mPlacements[index];
        }
        ++kept;
    }
    mOrganizableHubs.resize(kept);
    mPlacements.resize(kept);
    mHubIndex.clear();
    for (std::size_t index = 0; index < mOrganizableHubs.size(); ++index)
        mHubIndex.emplace(mOrganizableHubs[index].item, index);
    mPointsStale = true;
}

void PoiHubManager::RefreshContainers() {
    for (const Ref<PoiHubParentUi>& container : std::vector(mPoiHubParentItemUis))
        if (container)
            container->Refresh();
}

Routine PoiHubManager::RefreshHubCoroutine() {
    while (true) {
        RefreshHubs();
        AWAIT(Wait::NextFrame());
        RefreshContainers();
        AWAIT(Wait::Seconds(refreshRate));
    }
}

void PoiHubManager::OnEnabled() {
    mLoop = Start(RefreshHubCoroutine());
}

void PoiHubManager::OnDisabled() {
    mLoop.Stop();
}

void PoiHubManager::OrganizableHub::Describe(Type<OrganizableHub>& type) {
    type.Setting("name", &OrganizableHub::name)
        .Setting("screenPosition", &OrganizableHub::screenPosition)
        .Setting("item", &OrganizableHub::item)
        .Setting("itemUi", &OrganizableHub::itemUi);
}

void PoiHubManager::Describe(Type<PoiHubManager>& type) {
    type.Setting("refreshRate", &PoiHubManager::refreshRate)
        .Setting("canvasParent", &PoiHubManager::canvasParent)
        .Setting("pointerBlueprint", &PoiHubManager::pointerBlueprint)
        .Setting("pointerDefaultParent", &PoiHubManager::pointerDefaultParent)
        .Setting("cameras", &PoiHubManager::cameras)
        .Operation("RefreshHubs", &PoiHubManager::RefreshHubs);
}

} // namespace Morvana

#pragma once

#include "engine/locale/TermSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/CrossSceneRef.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/text/Label.h"

#include <array>
#include <optional>
#include <unordered_map>

namespace Morvana {

class PoiHubManager;

/// The screen's eight edge sectors, clockwise from the top left, and `NONE` for on screen.
enum class ScreenHubPosition { TOP_LEFT = 0, TOP, TOP_RIGHT, RIGHT, BOTTOM_RIGHT, BOTTOM, BOTTOM_LEFT, LEFT, NONE };

/// The sector of a grid cell of the screen; the middle cell keeps `previous`.
ScreenHubPosition SectorOfCell(int column, int row, ScreenHubPosition previous);

/// A pointer card: title, subtitle, travel time, distance and picture.
class PoiHubItemUi : public Engine::Component {
public:
    Engine::Ref<Engine::RichLabel> timeLabel;
    Engine::Ref<Engine::RichLabel> distanceLabel;
    Engine::Ref<Engine::RichLabel> titleLabel;
    Engine::Ref<Engine::RichLabel> subtitleLabel;
    Engine::Ref<Engine::Image> image;

    void Init(const std::string& _title, const std::string& _subtitle, int _time, int _distance,
              const Engine::Shared<Engine::Sprite>& sprite, bool handleTimeLabel, bool handleDistanceLabel);

    static void Describe(Engine::Type<PoiHubItemUi>& type);
};

/// Where the lines of a grid of three columns and three rows lie on the screen: a point at or beyond line k - 1 along
/// an axis lies in cell k or further along it, exactly as dividing it by the cell's size and flooring would place it.
struct PoiHubGrid {
    static constexpr int kCells = 3;
    /// Each line's place across the screen's width (x) and its height (y).
    std::array<Engine::Vector2, kCells> lines{};

    static PoiHubGrid Of(Engine::Vector2 screen);
    /// The column and row of a point of the screen, each up to `kCells` on the far edges themselves.
    int Column(float x) const { return int(x >= lines[0].x) + int(x >= lines[1].x) + int(x >= lines[2].x); }
    int Row(float y) const { return int(y >= lines[0].y) + int(y >= lines[1].y) + int(y >= lines[2].y); }
};

/// What the items of a refresh share: the camera's projection and the screen as touches see it.
struct PoiHubView {
    Engine::CameraProjection projection;
    Engine::Vector2 screen;
    /// Carry a screen point into the camera's viewport rectangle and on to the screen as touches see it.
    Engine::Vector2 toTouchScale;
    Engine::Vector2 toTouchOffset;
    /// The grid that items divide the screen into unless told otherwise.
    PoiHubGrid grid;
    /// The bounds of the on-screen check without margins: the camera's pixel rectangle, upper bounds excluded.
    Engine::Vector2 visibleMin;
    Engine::Vector2 visibleMax;

    static PoiHubView Of(const Engine::Camera& camera);
};

/// A point of interest, announced at the screen's edge while it is out of view.
class PoiHubItem : public Engine::Component {
public:
    Engine::Shared<Engine::TermSource> sourceTerm;
    std::string title;
    bool showSubtitle = false;
    std::string subtitle;
    /// Minutes; 0 hides it.
    int time = 0;
    /// Kilometres; 0 hides it.
    int distance = 0;
    Engine::Shared<Engine::Sprite> sprite;
    Engine::Prototype<PoiHubItemUi> customUIBlueprint;
    /// Not read.
    bool offScreen = false;
    Engine::Ref<PoiHubManager> poiHubManager;
    int DivideWidthBy = 3;
    int DivideHeightBy = 3;
    /// Margins taken off the camera's pixel rectangle for the on-screen check.
    Engine::Padding screenPixelVisibilityOffset;

    ScreenHubPosition CurrentSreenPosition() const { return mScreenHubPosition; }
    std::string Title() const;
    std::string SubTitle() const;

    /// Works out the sector with the manager's camera and reports it.
    void Refresh();
    /// The same through a view that the manager takes once for all its items.
    void Refresh(const PoiHubView& view);
    /// Works out the sector through `view` without reporting it.
    ScreenHubPosition Locate(const PoiHubView& view);
    /// The same from the item's screen point, projected through `view` by the caller.
    ScreenHubPosition Locate(const PoiHubView& view, Engine::Vector3 screenPoint);
    /// Whether the item is on screen, inside the margins; writes its pixel position into `vp`.
    bool GetPositionScreen(const Engine::Camera* c, Engine::Vector2& vp) const;

    static void Describe(Engine::Type<PoiHubItem>& type);

private:
    friend class PoiHubManager;

    void OnEnabled() override;
    void OnMoved() override { ++sMoves; }

    /// Rises whenever an item's point moves, for the first time since it was read: while it stays the same, the
    /// points that managers read stand where they were.
    static inline std::uint64_t sMoves = 0;

    /// The same check, from the item's screen point.
    bool IsOnScreen(const PoiHubView& view, Engine::Vector3 screenPoint, Engine::Vector2& vp) const;

    ScreenHubPosition mScreenHubPosition = ScreenHubPosition::NONE;
    Engine::Vector2 mTargetScreenPixelPosition;
    Engine::Vector3 mTargetPositionScreenPoint;
    Engine::Vector3 mCappedTargetScreenPosition;
    int mIndexH = 0;
    int mIndexV = 0;
};

/// An edge container: receives the cards of its sector, and shows while it holds any.
class PoiHubParentUi : public Engine::Component {
public:
    Engine::Ref<Engine::Object> parentTr;
    ScreenHubPosition screenPosition = ScreenHubPosition::NONE;
    Engine::Ref<Engine::Object> arrowLeft;
    Engine::Ref<Engine::Object> arrowRight;
    Engine::Ref<Engine::Object> arrowTop;
    Engine::Ref<Engine::Object> arrowBottom;

    void SetItem(Engine::Object& _itemTr) const;
    /// Whether the card already stands under `holder` as `SetItem` leaves it.
    static bool Holds(const Engine::Object& holder, const Engine::Object& card);
    void Refresh();
    void InitArrows();
    bool Match(ScreenHubPosition _screenHubPosition) const { return screenPosition == _screenHubPosition; }
    void Show() { ChangeState(true); }
    void Hide() { ChangeState(false); }
    void ChangeState(bool _state);

    static void Describe(Engine::Type<PoiHubParentUi>& type);

private:
    void OnEnabled() override;
};

/// Gives each point of interest a card and moves it, every `refreshRate` seconds, to the edge of its sector.
class PoiHubManager : public Engine::Component {
public:
    struct OrganizableHub {
        std::string name;
        ScreenHubPosition screenPosition = ScreenHubPosition::NONE;
        Engine::Ref<PoiHubItem> item;
        Engine::Ref<PoiHubItemUi> itemUi;

        static void Describe(Engine::Type<OrganizableHub>& type);
    };

    /// Seconds of scaled time.
    float refreshRate = 0.125f;
    /// Not read.
    Engine::Ref<Engine::UiRect> canvasParent;
    Engine::Prototype<PoiHubItemUi> pointerBlueprint;
    Engine::Ref<Engine::Object> pointerDefaultParent;
    /// The first one showing is followed. They may live in another scene, such as the shared template's rig.
    std::vector<Engine::CrossSceneRef<Engine::Camera>> cameras;

    const std::vector<OrganizableHub>& Hubs() const { return mOrganizableHubs; }
    const std::vector<Engine::Ref<PoiHubParentUi>>& Containers() const { return mPoiHubParentItemUis; }

    void UpdateItem(PoiHubItem& _item, ScreenHubPosition _screenHubPosition);
    Engine::Ref<Engine::Camera> ActiveCamera();
    void RegisterHubParentItemUI(PoiHubParentUi& _itemParentUi);
    /// One pass of the loop's first step: every item's sector, and its card moved to its container.
    void RefreshHubs();
    /// Shows the containers that hold cards.
    void RefreshContainers();
    Engine::Routine RefreshHubCoroutine();

    static void Describe(Engine::Type<PoiHubManager>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    /// What a refresh reads of a hub, beside it in the list; valid while the hub's item and card are alive.
    struct Placement {
        PoiHubItem* item = nullptr;
        Engine::Object* point = nullptr;
        Engine::Object* card = nullptr;
    };

    /// Takes out the hubs whose item was destroyed, and their cards.
    void DropDestroyed();
    /// Reads again where the items' points are.
    void TakePoints();

    Engine::Ref<Engine::Camera> mCurrentCamera;
    std::vector<OrganizableHub> mOrganizableHubs;
    std::vector<Placement> mPlacements;
    /// Where each hub's point is, as last read, and where a refresh projects it.
    Engine::PointColumns mPoints;
    Engine::PointColumns mOnScreen;
    /// Whether the list changed since the points were read, and how many moves of points there had been by then.
    bool mPointsStale = true;
    std::uint64_t mMovesSeen = 0;
    /// The count of destructions when every hub's item and card were last known to be alive; none at first.
    std::optional<std::uint64_t> mAliveAt;
    /// Where each item's hub is in the list, since every item reports on every refresh.
    std::unordered_map<Engine::Ref<PoiHubItem>, std::size_t> mHubIndex;
    std::vector<Engine::Ref<PoiHubParentUi>> mPoiHubParentItemUis;
    Engine::RoutineHandle mLoop;
};

} // namespace Morvana

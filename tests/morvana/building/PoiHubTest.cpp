#include "morvana/building/hub/PoiHub.h"

#include "support/WidgetTest.h"

using namespace Engine;
using namespace Morvana;
using testing::ElementsAre;
using Sector = ScreenHubPosition;

namespace {

TEST(PoiHubSectors, FollowTheGridClockwiseAndKeepThePreviousInTheMiddle) {
    const Sector expected[3][3] = {{Sector::BOTTOM_LEFT, Sector::BOTTOM, Sector::BOTTOM_RIGHT},
                                   {Sector::LEFT, Sector::TOP, Sector::RIGHT},
                                   {Sector::TOP_LEFT, Sector::TOP, Sector::TOP_RIGHT}};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(SectorOfCell(column, row, Sector::TOP), expected[row][column]) << column << "," << row;
    EXPECT_EQ(SectorOfCell(3, 3, Sector::NONE), Sector::TOP_RIGHT); // On the top right corner itself.
}

TEST(PoiHubSectors, GridLinesPlacePointsAsDividingByTheCellWould) {
    // Around each line, a few steps of rounding either way, and the far edge itself; each size as the width and as the
    // height.
    for (const float size : {1280.0f, 800.0f, 390.0f, 844.0f, 999.9f, 7.0f, 1e-3f, 3e7f}) {
        const PoiHubGrid wide = PoiHubGrid::Of({size, 1});
        const PoiHubGrid high = PoiHubGrid::Of({1, size});
        const float cell = size / 3;
        std::vector<float> points = {0, size};
        for (int k = 1; k <= 3; ++k) {
            float below = float(k) * cell;
            float above = below;
            for (int step = 0; step < 4; ++step) {
                points.push_back(below = std::nextafter(below, 0.0f));
                points.push_back(above = std::nextafter(above, size));
            }
        }
        for (const float at : points) {
            EXPECT_EQ(wide.Column(at), int(at / cell)) << size << " at " << at;
            EXPECT_EQ(high.Row(at), int(at / cell)) << size << " at " << at;
        }
    }
    // Without a screen every point lies in the first cell.
    EXPECT_EQ(PoiHubGrid::Of({0, 0}).Column(0), 0);
    EXPECT_EQ(PoiHubGrid::Of({0, 0}).Row(0), 0);
}

/// A camera at the origin looking north (+Z), a container on the right and one on the left, and the default card.
struct PoiHubTest : Testing::WidgetTest {
    PoiHubTest() {
        LoadUi(R"([
          { "name": "Cards" },
          { "name": "Card", "active": false, "components": [{ "type": "UiRect" },
              { "type": "PoiHubItemUi", "timeLabel": "Time", "distanceLabel": "Distance", "titleLabel": "Title",
                "subtitleLabel": "Subtitle", "image": "Picture" }],
            "children": [{ "name": "Time", "components": [{ "type": "UiRect" }, { "type": "RichLabel", "text": "template" }] },
                         { "name": "Distance", "components": [{ "type": "UiRect" }, { "type": "RichLabel", "text": "template" }] },
                         { "name": "Title", "components": [{ "type": "UiRect" }, { "type": "RichLabel" }] },
                         { "name": "Subtitle", "components": [{ "type": "UiRect" }, { "type": "RichLabel" }] },
                         { "name": "Picture", "components": [{ "type": "UiRect" }, { "type": "Image" }] }] },
          { "name": "Hub", "components": [{ "type": "PoiHubManager", "pointerBlueprint": "../Card",
              "pointerDefaultParent": "../Cards" }] },
          { "name": "Right", "components": [{ "type": "UiRect" },
              { "type": "PoiHubParentUi", "parentTr": "Holder", "screenPosition": "RIGHT", "arrowLeft": "Left",
                "arrowRight": "Right", "arrowTop": "Top", "arrowBottom": "Bottom" }],
            "children": [{ "name": "Holder" }, { "name": "Left" }, { "name": "Right" }, { "name": "Top" }, { "name": "Bottom" }] },
          { "name": "AlsoRight", "components": [{ "type": "PoiHubParentUi", "parentTr": "Holder", "screenPosition": 3 }],
            "children": [{ "name": "Holder" }] },
          { "name": "Left", "components": [{ "type": "PoiHubParentUi", "parentTr": "Holder", "screenPosition": "LEFT" }],
            "children": [{ "name": "Holder" }] }])");
        eye = &Object::Create("Eye");
        Hub().cameras = {eye->Add<Camera>()};
    }

    static PoiHubManager& Hub() { return ComponentAt<PoiHubManager>("/UI/Hub"); }

    PoiHubItem& Item(std::string name, Vector3 position, const std::function<void(PoiHubItem&)>& prepare = {}) {
        Object& object = Object::Create(name);
        object.SetPosition(position);
        return object.Add<PoiHubItem>([&](PoiHubItem& item) {
            item.title = name;
            if (prepare)
                prepare(item);
        });
    }

    /// The names of the cards that a container holds.
    static std::vector<std::string> Held(std::string_view container) {
        std::vector<std::string> titles;
        const Object& holder = ObjectAt(fmt::format("/UI/{}/Holder", container));
        for (int i = 0; i < holder.ChildCount(); ++i)
            titles.push_back(holder.Child(i).Get<PoiHubItemUi>()->titleLabel->Text());
        return titles;
    }

    Object* eye = nullptr;
};

TEST_F(PoiHubTest, FollowsACameraOfASceneThatLoadsLaterUntilItGoes) {
    LoadObjects(R"([{ "name": "Sites", "components": [{ "type": "PoiHubManager", "cameras": ["/Rig/Eye"] }] }])",
                LoadMode::Additive);
    auto& hub = ComponentAt<PoiHubManager>("/Sites");
    EXPECT_FALSE(hub.ActiveCamera());
    Scene& rig =
        LoadObjects(R"([{ "name": "Rig", "children": [{ "name": "Eye", "components": [{ "type": "Camera" }] }] }])",
                    LoadMode::Additive);
    EXPECT_EQ(hub.ActiveCamera().Get(), ObjectAt("/Rig/Eye").Get<Camera>());
    Scenes::Unload(rig);
    EXPECT_FALSE(hub.ActiveCamera());
}

TEST_F(PoiHubTest, PointsBehindAreAnnouncedOnTheirOwnSide) {
    PoiHubItem& ahead = Item("Ahead", {0, 0, 10});
    PoiHubItem& behindRight = Item("Behind right", {5, 0, -10});
    PoiHubItem& behindLeft = Item("Behind left", {-5, 0, -10});
    PoiHubItem& edge = Item("Edge", {0, 0, 10}, [](PoiHubItem& item) { item.screenPixelVisibilityOffset.top = 500; });
    StepSeconds(0.5f);

    EXPECT_EQ(ahead.CurrentSreenPosition(), Sector::NONE);
    EXPECT_EQ(behindRight.CurrentSreenPosition(), Sector::RIGHT);
    EXPECT_EQ(behindLeft.CurrentSreenPosition(), Sector::LEFT);
    // In view, but inside the margin: off screen, in the middle cell, so it keeps its sector.
    EXPECT_EQ(edge.CurrentSreenPosition(), Sector::NONE);
    Vector2 pixel;
    EXPECT_FALSE(edge.GetPositionScreen(eye->Get<Camera>(), pixel));
    EXPECT_TRUE(ahead.GetPositionScreen(eye->Get<Camera>(), pixel));
    EXPECT_NEAR(pixel.x, 640, 1);

    // The first container of a sector takes its cards; one with none hides.
    EXPECT_THAT(Held("Right"), ElementsAre("Behind right"));
    EXPECT_THAT(Held("Left"), ElementsAre("Behind left"));
    // The manager's list follows each item's sector.
    for (const PoiHubManager::OrganizableHub& hub : Hub().Hubs())
        EXPECT_EQ(hub.screenPosition, hub.item->CurrentSreenPosition()) << hub.name;
    EXPECT_FALSE(ObjectAt("/UI/AlsoRight").IsActiveInHierarchy());
    EXPECT_TRUE(ObjectAt("/UI/Right/Right").IsActive());
    EXPECT_FALSE(ObjectAt("/UI/Right/Top").IsActive());

    // Straight behind falls in the middle cell: it keeps its last sector.
    behindRight.GetObject().SetPosition({0, 0, -10});
    StepSeconds(0.5f);
    EXPECT_EQ(behindRight.CurrentSreenPosition(), Sector::RIGHT);
    // Turning round brings it into view, and its card stays where it was.
    eye->SetEulerAngles({0, 180, 0});
    StepSeconds(0.5f);
    EXPECT_EQ(behindRight.CurrentSreenPosition(), Sector::NONE);
    EXPECT_EQ(behindLeft.CurrentSreenPosition(), Sector::NONE);
    EXPECT_THAT(Held("Right"), ElementsAre("Behind right"));
}

TEST_F(PoiHubTest, ItemsDividingTheScreenOtherwiseFindTheirOwnCells) {
    // Out of view on the right, level with the camera: on the right edge, half way up.
    struct Case {
        int columns, rows;
        Sector expected;
    };
    // With one column the right edge is the second, the middle one, so the first sector stays; no rows count as one.
    const Case cases[] = {{3, 3, Sector::RIGHT},       {1, 3, Sector::NONE},         {2, 3, Sector::RIGHT},
                          {5, 3, Sector::RIGHT},       {3, 1, Sector::BOTTOM_RIGHT}, {3, 2, Sector::RIGHT},
                          {3, 0, Sector::BOTTOM_RIGHT}};
    std::vector<PoiHubItem*> items;
    for (const Case& each : cases)
        items.push_back(&Item(fmt::format("{}x{}", each.columns, each.rows), {30, 0, 10}, [&](PoiHubItem& item) {
            item.DivideWidthBy = each.columns;
            item.DivideHeightBy = each.rows;
        }));
    StepSeconds(0.5f);
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i]->CurrentSreenPosition(), cases[i].expected) << items[i]->title;
}

TEST_F(PoiHubTest, ACardMovedByAnythingElseIsPutBackOnTheNextRefresh) {
    Item("Behind right", {5, 0, -10});
    StepSeconds(0.5f);
    ASSERT_THAT(Held("Right"), ElementsAre("Behind right"));
    Object& card = Hub().Hubs()[0].itemUi->GetObject();
    // Its sector stays the same throughout.
    card.SetParent(&ObjectAt("/UI/Left/Holder"));
    StepSeconds(0.5f);
    EXPECT_THAT(Held("Right"), ElementsAre("Behind right"));
    EXPECT_THAT(Held("Left"), ElementsAre());
    card.SetLocalScale({1, 2, 1});
    StepSeconds(0.5f);
    EXPECT_EQ(card.LocalScale(), Vector3(1, 1, 1));
}

TEST_F(PoiHubTest, PointsFollowTheirParentsAndAHubWhoseCardWentKeepsItsSector) {
    Object& site = Object::Create("Site");
    PoiHubItem& item = Item("Shop", {5, 0, -10});
    item.GetObject().SetParent(&site);
    StepSeconds(0.5f);
    ASSERT_THAT(Held("Right"), ElementsAre("Shop"));
    // Twice between refreshes: the point is read once, after both.
    site.SetPosition({-4, 0, 0});
    site.SetPosition({-10, 0, 0});
    StepSeconds(0.5f);
    EXPECT_EQ(item.CurrentSreenPosition(), Sector::LEFT);
    EXPECT_THAT(Held("Left"), ElementsAre("Shop"));

    // Without its card the hub still follows the point, and moves nothing.
    Hub().Hubs()[0].itemUi->Destroy();
    StepSeconds(0.5f);
    site.SetPosition({0, 0, 0});
    StepSeconds(0.5f);
    EXPECT_EQ(item.CurrentSreenPosition(), Sector::RIGHT);
    EXPECT_EQ(Hub().Hubs()[0].screenPosition, Sector::RIGHT);
    EXPECT_EQ(ObjectAt("/UI/Left/Holder").ChildCount(), 1);
    EXPECT_EQ(ObjectAt("/UI/Right/Holder").ChildCount(), 0);
}

TEST_F(PoiHubTest, CardsShowWhatTheItemHasAndGoWithIt) {
    PoiHubItem& park = Item("Park", {5, 0, -10}, [](PoiHubItem& item) {
        item.distance = 12;
        item.showSubtitle = true;
        item.subtitle = "Green";
    });
    PoiHubItem& custom = Item("Custom", {5, 0, -10}, [](PoiHubItem& item) {
        item.time = 4;
        item.customUIBlueprint = ComponentAt<PoiHubItemUi>("/UI/Card");
    });
    StepSeconds(0.5f);
    ASSERT_EQ(Hub().Hubs().size(), 2u);
    const PoiHubItemUi& card = *Hub().Hubs()[0].itemUi;
    EXPECT_EQ(card.distanceLabel->Text(), "12<size=0.8e>km</size>");
    EXPECT_TRUE(card.distanceLabel->GetObject().IsActive());
    EXPECT_FALSE(card.timeLabel->GetObject().IsActive());
    EXPECT_EQ(card.subtitleLabel->Text(), "Green");
    EXPECT_FALSE(card.image->GetObject().IsActive());
    const PoiHubItemUi& customCard = *Hub().Hubs()[1].itemUi;
    EXPECT_EQ(customCard.timeLabel->Text(), "template");
    EXPECT_EQ(customCard.distanceLabel->Text(), "template");

    // A disabled item keeps its card; a destroyed one takes it away.
    park.SetEnabled(false);
    StepSeconds(0.5f);
    EXPECT_EQ(Hub().Hubs().size(), 2u);
    park.GetObject().Destroy();
    StepSeconds(0.5f);
    EXPECT_EQ(Hub().Hubs().size(), 1u);
    EXPECT_THAT(Held("Right"), ElementsAre("Custom"));
    // The one left keeps its own card as it moves.
    custom.GetObject().SetPosition({-5, 0, -10});
    StepSeconds(0.5f);
    EXPECT_THAT(Held("Left"), ElementsAre("Custom"));
    EXPECT_THAT(Held("Right"), ElementsAre());
    EXPECT_TRUE(TakeErrors().empty());
}

} // namespace

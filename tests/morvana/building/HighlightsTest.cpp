/*
 * Checks that a binding paints lots in palette colours through copies of their materials, and that
 * its legend follows the floor on show. The fixture writes the assets, loads a scene whose binding
 * starts inactive and then activates it, which is when the painting happens. The tests read
 * colours and material identity straight from the renderers, switch toggles or floors, and
 * deactivate the binding to see the originals return.
 */
#include "morvana/building/highlights/PaletteHighlightBinding.h"

#include "engine/locale/Localization.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Morvana;

namespace {

constexpr Color kFree{0, 1, 0, 1};

/// Lots on two floors, painted in the colours of a palette that lacks one of the binding's ids.
class PaletteHighlights : public Testing::EngineTest {
protected:
    // Sets up the awkward cases: GONE has no palette entry, A is reached three times through the
    // targets, and visibility masks 1 and 2 put A and C on floor 0 and B on floor 1.
    PaletteHighlights() {
        WriteContent("palette.json", R"({"type": "PaletteHighlightSO", "palette": [
          {"id": "FREE", "colorUI": "#00FF00FF", "colorMaterial": "#00FF00FF", "keyLocation": "FREE"},
          {"id": "SOLD", "colorUI": "#FF0000FF", "colorMaterial": "#FF0000FF", "keyLocation": "SOLD"}]})");
        WriteContent("looks.json", R"({"assets": {"Free": {"type": "Material"}, "Sold": {"type": "Material"},
          "Stale": {"type": "Material"}, "Wall": {"type": "Material"}}})");
        WriteContent("terms.json", R"({"type": "TermSource", "terms": {"FREE": {"en": "Available"}}})");
        Localization::Get().AddSource(TestContent().Load<TermSource>("terms.json"));
        LoadObjects(R"([
          {"name": "Blueprints", "active": false, "children": [
            {"name": "Row", "components": [{"type": "Toggle"}, {"type": "Label"},
                                           {"type": "PaletteHighlightItemUi", "label": "."}]}]},
          {"name": "Legend"},
          {"name": "Lots", "children": [
            {"name": "A", "components": [{"type": "MeshRenderer", "materials": ["looks.json#Free", "looks.json#Wall"]}]},
            {"name": "B", "components": [{"type": "MeshRenderer", "materials": ["looks.json#Sold"]}]},
            {"name": "C", "components": [{"type": "MeshRenderer", "materials": ["looks.json#Stale", "looks.json#Free"]}]}]},
          {"name": "Floors", "components": [{"type": "LayerModel", "layerNames": ["R0", "R1"], "defaultLayer": 0,
            "layers": [{"target": "/Lots/A", "visibilityMask": 1}, {"target": "/Lots/B", "visibilityMask": 2},
                       {"target": "/Lots/C", "visibilityMask": 1}]}]},
          {"name": "Paint", "active": false, "components": [{"type": "PaletteHighlightBinding",
            "paletteHighlightSO": "palette.json", "layerModel": "/Floors", "highlightUiParent": "/Legend",
            "targets": ["/Lots", "/Lots/A", "/Lots"], "highlightBaseBlueprint": "/Blueprints/Row",
            "paletteHighlights": [{"id": "FREE", "material": "looks.json#Free"}, {"id": "SOLD", "material": "looks.json#Sold"},
                                  {"id": "GONE", "material": "looks.json#Stale"}]}]}])");
        // Activated last, once the assets, terms and lots that it refers to are in place.
        ObjectAt("/Paint").SetActive(true);
    }

    static const std::vector<Shared<Material>>& MaterialsOf(std::string_view lot) {
        return ComponentAt<MeshRenderer>(std::string("/Lots/") + std::string(lot)).materials;
    }

    // Gives null when no row has the id. Each child of the legend is expected to carry the item
    // component.
    static Object* Row(std::string_view id) {
        for (Object* row : ObjectAt("/Legend").Children())
            if (row->Get<PaletteHighlightItemUi>()->ID() == id)
                return row;
        return nullptr;
    }

    Shared<Material> Look(std::string_view name) {
        return TestContent().Load<Material>("looks.json#" + std::string(name));
    }
};

TEST_F(PaletteHighlights, PaintsCopiesOnceEachAndPutsTheOriginalsBack) {
    const Shared<Material> painted = MaterialsOf("A")[0];
    EXPECT_EQ(painted->Name(), "COPY_Free");
    EXPECT_EQ(painted->MainColor(), kFree);
    // Wall is in none of the binding's entries, so the renderer keeps the asset itself.
    EXPECT_EQ(MaterialsOf("A")[1], Look("Wall"));
    // One copy stands for a material wherever it is.
    EXPECT_EQ(MaterialsOf("C")[1], painted);
    // An id that the palette lacks is magenta, and the rest is painted all the same.
    EXPECT_EQ(MaterialsOf("C")[0]->MainColor(), Colors::kMagenta);
    // The asset is still white, so the colour went to the copy alone.
    EXPECT_EQ(Look("Free")->MainColor(), Colors::kWhite);

    // Had A been noted again after painting, its copy would have been taken for the original and
    // would come back here instead of Free.
    ObjectAt("/Paint").SetActive(false);
    // A renderer reached through several targets was noted once, with its own materials.
    EXPECT_EQ(MaterialsOf("A")[0], Look("Free"));
    EXPECT_EQ(MaterialsOf("C")[0], Look("Stale"));
    EXPECT_EQ(MaterialsOf("B")[0], Look("Sold"));
    // The legend is checked after a step, whereas the materials above are back at once.
    Step();
    EXPECT_TRUE(ObjectAt("/Legend").Children().empty());
}

TEST_F(PaletteHighlights, TheLegendShowsTheColoursInSightAndSwitchesThem) {
    ASSERT_NE(Row("FREE"), nullptr);
    EXPECT_TRUE(Row("FREE")->IsActive());
    // SOLD is used by B alone, and B is on floor 1, out of sight for now.
    EXPECT_FALSE(Row("SOLD")->IsActive());
    EXPECT_EQ(Row("FREE")->Get<Label>()->Text(), "Available");

    Row("FREE")->Get<Toggle>()->SetOn(false);
    // Switching a row off sets the alpha to 0 and keeps the hue; switching it on brings back the
    // opaque green.
    EXPECT_EQ(MaterialsOf("A")[0]->MainColor(), kFree.WithAlpha(0));
    Row("FREE")->Get<Toggle>()->SetOn(true);
    EXPECT_EQ(MaterialsOf("A")[0]->MainColor(), kFree);

    ComponentAt<LayerModel>("/Floors").SetValue(1);
    EXPECT_FALSE(Row("FREE")->IsActive());
    EXPECT_TRUE(Row("SOLD")->IsActive());
}

} // namespace

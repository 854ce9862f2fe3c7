/*
 * Checks components that change a camera, a light, the fog, materials or reflection probes while
 * enabled, and what they put back when disabled. Most act as soon as they are added, so the
 * starting state is prepared first and the fields are filled in by the function passed to `Add` or
 * `Spawn`. Some write into a material that others may share, some put another material in a
 * renderer's slot, and some work on the renderer's own copies, whose names end in "(own)". The
 * probe tests at the end step time to follow passes and timers.
 */
#include "morvana/render/switches/RenderSwitches.h"
#include "engine/device/Device.h"
#include "engine/render/Environment.h"
#include "morvana/render/switches/Selectors.h"
#include "support/RenderTest.h"

using namespace Engine;
using namespace Morvana;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class RenderSwitchesTest : public Testing::RenderTest {
protected:
    // The name shows which material a slot holds even after the renderer has made its own copy,
    // when comparing pointers no longer works.
    static Shared<Material> Named(std::string name, Color color = Colors::kWhite) {
        const auto material = MakeAsset<Material>();
        material->SetName(std::move(name));
        material->SetMainColor(color);
        return material;
    }

    /// A renderer with one slot for each material.
    static MeshRenderer& Holding(std::vector<Shared<Material>> materials) {
        // The box is made with the first material before the list is moved into the renderer, so
        // the list must hold at least one.
        MeshRenderer& renderer = AddBox(materials.at(0));
        renderer.materials = std::move(materials);
        return renderer;
    }
};

TEST_F(RenderSwitchesTest, TheCullingMaskFollowsItsBooleanAndBothCopiesMayTakeTheCamerasOwn) {
    camera->cullingMask = LayerMask::Of(3);
    const auto visible = MakeAsset<BooleanVariable>();
    ChangeCameraCullingMask& toggle = camera->GetObject().Add<ChangeCameraCullingMask>([&](auto& mask) {
        mask.offCameraLayer = LayerMask::Of(1);
        mask.mVisibility = BooleanReference(visible);
    });
    // The variable starts false, so the off mask is applied at once. The camera's mask 3 must be
    // copied before that, or the on state would later give 1.
    EXPECT_EQ(camera->cullingMask, LayerMask::Of(1));
    visible->Set(true);
    EXPECT_EQ(camera->cullingMask, LayerMask::Of(3)) << "the on mask was copied";
    toggle.SetEnabled(false);
    // A component still listening would set mask 1 here.
    visible->Set(false);
    EXPECT_EQ(camera->cullingMask, LayerMask::Of(3)) << "no longer listening";

    // With both copies, either state gives the camera's mask as it was.
    Camera& other = Spawn<Camera>([](Camera& camera) { camera.cullingMask = LayerMask::Of(5); });
    ChangeCameraCullingMask& both = other.GetObject().Add<ChangeCameraCullingMask>([](auto& mask) {
        // The copy overrides the off mask given on the next line, so 1 must never reach the
        // camera.
        mask.copyCurrentCameraLayerForOffState = true;
        mask.offCameraLayer = LayerMask::Of(1);
    });
    for (bool state : {true, false, true}) {
        both.SetVisibility(state);
        EXPECT_EQ(other.cullingMask, LayerMask::Of(5)) << state;
    }
}

TEST_F(RenderSwitchesTest, TheShadowTypeAppliesAtOnceOnAConstantAndNotAtAllWhenUnchanged) {
    Light& light = Spawn<Light>();
    ChangeLightShadowType& shadows = light.GetObject().Add<ChangeLightShadowType>([](auto& shadows) {
        // Without this the light's own type would be copied for the on state in place of `Hard`.
        shadows.copyCurrentShadowTypeForOnState = false;
        shadows.onShadowType = ShadowType::Hard;
    });
    EXPECT_EQ(light.shadows, ShadowType::None);
    // Changed by hand, so that a needless refresh would show: it would put the light back to
    // `None`.
    light.shadows = ShadowType::Soft;
    shadows.SetState(false);
    EXPECT_EQ(light.shadows, ShadowType::Soft) << "the same value: no refresh";
    shadows.SetState(true);
    EXPECT_EQ(light.shadows, ShadowType::Hard);
}

TEST_F(RenderSwitchesTest, AMaterialSetTakesTurnsOnTheTargetWithoutWrappingAndGivesItsOwnBackWhenDisabled) {
    const Shared<Material> floor = Named("Floor", {0.5f, 0.5f, 0.5f, 1});
    MeshRenderer& renderer = Holding({Named("Wall"), floor});
    const auto set = MakeAsset<MaterialSet>();
    set->Items = {Named("Red", Colors::kRed), Named("Blue", Colors::kBlue)};
    MaterialSetSwitcher& switcher = renderer.GetObject().Add<MaterialSetSwitcher>([&](auto& switcher) {
        // The switcher takes the material in slot 1 of the renderer, here `floor`, and writes the
        // values of the set into it; the slot keeps the same material.
        switcher.autoSetFromRenderer = true;
        switcher.materialId = 1;
        switcher.materialSet = set;
    });
    EXPECT_EQ(floor->MainColor(), Colors::kRed);
    // The first call goes from 0 to 1. The second is already at the last of two entries and stays
    // there.
    switcher.Next();
    switcher.Next();
    EXPECT_EQ(switcher.Value(), 1);
    EXPECT_EQ(floor->MainColor(), Colors::kBlue);
    EXPECT_EQ(floor->Name(), "Floor") << "only the values change";
    switcher.SetEnabled(false);
    EXPECT_EQ(floor->MainColor(), Color(0.5f, 0.5f, 0.5f, 1));

    // A slot that is not there is reported, and nothing is touched.
    renderer.GetObject().Add<MaterialSetSwitcher>([&](auto& switcher) {
        switcher.autoSetFromRenderer = true;
        // The slots are 0 and 1, so 2 is just past the end. The first switcher is disabled and
        // `floor` is grey again, so any colour on it would have come from this one.
        switcher.materialId = 2;
        switcher.materialSet = set;
    });
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[MaterialSetSwitcher] : wrong material ID for : Shape")));
    EXPECT_EQ(floor->MainColor(), Color(0.5f, 0.5f, 0.5f, 1));
}

TEST_F(RenderSwitchesTest, TheFogFlagIsSetWhileEnabledAndPutBackAfter) {
    // Fog starts on, so both the change and the return can be seen.
    Environment::Current().fog = true;
    ChangeFogSettings& fog = Spawn<ChangeFogSettings>();
    EXPECT_FALSE(Environment::Current().fog);
    fog.SetEnabled(false);
    EXPECT_TRUE(Environment::Current().fog);
}

TEST_F(RenderSwitchesTest, SwappedSlotsComeBackOnlyWhenTheSwappedNameHasThePrefixToo) {
    const Shared<Material> glass = Named("Glass clear");
    const Shared<Material> lit = Named("Glass lit");
    const Shared<Material> wood = Named("Wood");
    const Shared<Material> night = Named("Night wood");
    MeshRenderer& renderer = Holding({glass, Named("Brick"), wood});
    SwapMaterial& swap = Spawn<SwapMaterial>([&](SwapMaterial& swap) {
        swap.target = renderer.GetObject();
        // Each entry holds a name prefix, the material to put back and the material to swap in.
        // "Brick" matches no prefix and keeps its slot.
        swap.swapList = {{"Glass", glass, lit}, {"Wood", wood, night}};
    });
    EXPECT_EQ(renderer.materials[0], lit);
    EXPECT_EQ(renderer.materials[1]->Name(), "Brick (own)");
    EXPECT_EQ(renderer.materials[2], night);
    // Going back matches the prefix against the material now in the slot. "Glass lit" still starts
    // with "Glass" and is replaced by `glass`; "Night wood" does not start with "Wood", so that
    // slot keeps it.
    swap.SetEnabled(false);
    EXPECT_EQ(renderer.materials[0], glass);
    EXPECT_EQ(renderer.materials[2]->Name(), "Night wood (own)") << "its name does not start with Wood";
}

TEST_F(RenderSwitchesTest, AnOffsetQueueGoesBackOnlyForTheMaterialsItRecorded) {
    MeshRenderer& renderer = Holding({Named("A"), Named("B")});
    OffsetRenderQueue& offset = renderer.GetObject().Add<OffsetRenderQueue>([](auto& queue) { queue.offset = 5; });
    // Taken after the enable, so this is the material whose queue was raised. Holding it here
    // keeps it readable once another material takes its slot.
    const Shared<Material> first = renderer.materials[0];
    EXPECT_EQ(first->Queue(), RenderQueue::kOpaque + 5);

    // A material put in since the enable was never recorded.
    const Shared<Material> later = Named("Later");
    // A queue unlike the others tells the possible mistakes apart: taking the offset off again
    // would give 2095, and restoring by slot would give the opaque queue.
    later->SetQueue(2100);
    ChangeMaterial& change = renderer.GetObject().Add<ChangeMaterial>([&](auto& change) {
        change.materialList = {{"Later", later}};
    });
    change.SetMaterialValue(0);
    offset.SetEnabled(false);
    EXPECT_EQ(later->Queue(), 2100);
    EXPECT_EQ(renderer.materials[1]->Queue(), RenderQueue::kOpaque);
    // This one has left the renderer but was recorded, so it gets its queue back all the same.
    EXPECT_EQ(first->Queue(), RenderQueue::kOpaque);
}

TEST_F(RenderSwitchesTest, TheAndroidGlossinessCorrectionTouchesNothingElsewhere) {
    const auto standard = MakeAsset<Material>("Standard");
    standard->SetFloat("_Metallic", 0.5f);
    standard->SetFloat("_Glossiness", 0.8f);
    const Shared<Material> lit = Named("Lit");
    lit->SetFloat("_Smoothness", 0.8f);
    MeshRenderer& renderer = Holding({standard, lit});
    // Used for both components, so only the platform differs between the two halves. The curve
    // falls from 1 at 0 to 0 at 1.
    const auto prepare = [&](AndroidAdjustShader& adjust) {
        adjust.target = renderer.GetObject();
        adjust.adjustCurve = Curve::Linear(0, 1, 1, 0);
    };

    AndroidAdjustShader& elsewhere = Spawn<AndroidAdjustShader>(prepare);
    EXPECT_THAT(TakeInfos(), testing::Contains("[AndroidAdjustShader] Not a runtime android platform"));
    // Disabling must not restore anything either, as nothing was recorded on this platform.
    elsewhere.SetEnabled(false);
    elsewhere.SetEnabled(true);
    EXPECT_FLOAT_EQ(standard->GetFloat("_Glossiness"), 0.8f);
    // Removed before the platform changes, so that only the second component can account for what
    // follows.
    elsewhere.DestroyNow();

    // Set before the spawn, because the component looks at the platform when it starts.
    Device::Current().platform = Platform::Android;
    AndroidAdjustShader& android = Spawn<AndroidAdjustShader>(prepare);
    // Both materials are counted, but only `standard` is corrected; `lit` keeps its smoothness of
    // 0.8.
    EXPECT_THAT(TakeInfos(), testing::Contains("[AndroidAdjustShader] done, find materials : 2"));
    EXPECT_FLOAT_EQ(standard->GetFloat("_Glossiness"), 0.4f) << "the curve at the metallic value, times 0.8";
    EXPECT_FLOAT_EQ(lit->GetFloat("_Smoothness"), 0.8f);
    // The curve gives 0.5 at metallic 0.5, and 0.5 * 0.8 = 0.4. Applying it again has to start
    // from the recorded 0.8; starting from the corrected 0.4 would give 0.2.
    android.SetMultiplyFactor(0.7f);
    EXPECT_FLOAT_EQ(standard->GetFloat("_Glossiness"), 0.4f) << "the factors only re-apply the curve";
    android.SetEnabled(false);
    EXPECT_FLOAT_EQ(standard->GetFloat("_Glossiness"), 0.8f);
}

TEST(SteppedIndex, StopsAtTheEndsOrWrapsRound) {
    struct Case {
        int index;
        int step;
        bool loop;
        std::optional<int> next;
    };
    // With three entries, -1 stands before the first, so a step forward gives 0. From 2 a step
    // forward gives 0 when looping and no index otherwise; from 0 a step back gives 2 or none.
    const Case cases[] = {{-1, 1, false, 0}, {2, 1, false, std::nullopt},  {2, 1, true, 0},
                          {0, -1, true, 2},  {0, -1, false, std::nullopt}, {1, -1, false, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(SteppedIndex(c.index, 3, c.step, c.loop), c.next) << c.index << " " << c.step << " " << c.loop;
    // With no entries there is no index to wrap to, even when looping.
    EXPECT_EQ(SteppedIndex(-1, 0, 1, true), std::nullopt);
}

TEST_F(RenderSwitchesTest, AChosenMaterialGoesInItsSlotRedrawsTheProbesAndIsAnnounced) {
    MeshRenderer& renderer = Holding({Named("Base"), Named("Finish")});
    const Ref<ReflectionProbe> probe = &Spawn<ReflectionProbe>([](ReflectionProbe& probe) { probe.resolution = 8; });
    std::vector<std::string> names;
    std::vector<int> ids;
    ChangeMaterial& change = renderer.GetObject().Add<ChangeMaterial>([&](ChangeMaterial& change) {
        change.rendererMaterialId = 1;
        change.mList = {Named("Oak"), Named("Walnut"), Named("Terrazzo")};
        // Builds `materialList` from `mList`, so it has to come after the line that fills it.
        change.SetFromList();
        change.setDefaultMaterial = 2;
        change.reflectionProbeList = {probe};
        // The listeners are added before the component starts, because the default material is
        // announced during `Add`; added later, they would miss the first "Terrazzo".
        change.onMaterialChange.Add(&listener, [&](const std::string& name) { names.push_back(name); });
        change.onMaterialChangeID.Add(&listener, [&](int id) { ids.push_back(id); });
    });
    EXPECT_EQ(renderer.materials[1], change.materialList[2].mat);
    // A new probe has no cube until it is rendered, so having one shows that the change caused a
    // redraw.
    EXPECT_TRUE(probe->Cube()) << "drawn after the change";

    // Entry 2 is the last and looping is off, so this does nothing. Index 3 is out of range and is
    // ignored too; neither call is announced.
    change.Next(false);
    change.SetMaterialValue(3);
    for (int step = 0; step < 3; ++step)
        change.Previous(true);
    // Three looping steps back go 2, 1, 0 and round to 2. With the default first, that makes four
    // announcements.
    EXPECT_EQ(change.materialValue(), 2);
    EXPECT_THAT(names, ElementsAre("Terrazzo", "Walnut", "Oak", "Terrazzo"));
    EXPECT_THAT(ids, ElementsAre(2, 1, 0, 2));
    EXPECT_EQ(renderer.materials[0]->Name(), "Base (own)");
}

TEST_F(RenderSwitchesTest, AnEmissionColourGoesToTheSlotUnlessOnlyIndirectLightIsAskedFor) {
    MeshRenderer& renderer = Holding({Named("Frame"), Named("Window")});
    std::vector<std::string> names;
    ChangeEmissive& emissive = renderer.GetObject().Add<ChangeEmissive>([&](ChangeEmissive& emissive) {
        emissive.rendererMaterialId = 1;
        emissive.emissiveList = {{"Off", Colors::kBlack}, {"Warm", {1, 0.8f, 0.5f, 1}}};
        emissive.onEmissiveChange.Add(&listener, [&](const std::string& name) { names.push_back(name); });
    });
    // The list starts at entry 0, so this moves to "Warm" at 1.
    emissive.NextLoop();
    EXPECT_EQ(renderer.materials[1]->GetColor("_EmissionColor"), Color(1, 0.8f, 0.5f, 1));
    // Out of range for two entries, so the value stays 1 and nothing is announced.
    emissive.SetCurrentValue(2);
    // From here a step still moves the value, from 1 round to 0, and announces "Off", but the
    // colour in the slot stays warm.
    emissive.updateDynamicGiEmissive = true;
    emissive.NextLoop();
    EXPECT_EQ(renderer.materials[1]->GetColor("_EmissionColor"), Color(1, 0.8f, 0.5f, 1));
    EXPECT_EQ(emissive.CurrentValue(), 0);
    EXPECT_THAT(names, ElementsAre("Warm", "Off"));

    // An object without a renderer gives one error, which names the object.
    Object::Create("Empty").Add<ChangeEmissive>();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[Empty] Renderer component not found")));
}

class ProbeUpdatesTest : public RenderSwitchesTest {
protected:
    // The small resolution keeps the repeated renders cheap. The handles are returned in spawn
    // order, which is the order the tests expect the probes to be rendered in.
    std::vector<Ref<ReflectionProbe>> MakeProbes(int count) {
        std::vector<Ref<ReflectionProbe>> probes;
        for (int i = 0; i < count; ++i)
            probes.push_back(Spawn<ReflectionProbe>([](ReflectionProbe& probe) { probe.resolution = 8; }));
        return probes;
    }
};

TEST_F(ProbeUpdatesTest, APassRendersOneProbeAtATimeAndIgnoresCallsWhileItRuns) {
    const std::vector<Ref<ReflectionProbe>> probes = MakeProbes(3);
    UpdateReflectionProbes& updates = Spawn<UpdateReflectionProbes>([&](UpdateReflectionProbes& updates) {
        updates.probes = probes;
        updates.useCoroutine = true;
        updates.repeatUpdate = false;
        updates.delayBetweenProbeUpdating = 0.5f;
    });
    // The pass renders its first probe during the spawn, so there is an id to read before any time
    // has passed.
    const int first = updates.RenderId;
    EXPECT_TRUE(probes[0]->IsFinishedRendering(first));
    EXPECT_FALSE(probes[1]->Cube());
    updates.UpdateProbes();
    EXPECT_EQ(updates.RenderId, first) << "the pass runs on";
    // Past the first delay of 0.5 s but short of the second, so exactly one more probe is drawn.
    StepSeconds(0.6f);
    EXPECT_TRUE(probes[1]->Cube());
    EXPECT_FALSE(probes[2]->Cube());
    // At 1.7 s in total all three delays of 0.5 s have passed, so the pass is over whether or not
    // it waits after its last probe.
    StepSeconds(1.1f);
    EXPECT_FALSE(updates.IsPassRunning());
    EXPECT_TRUE(probes[2]->IsFinishedRendering(updates.RenderId));
}

TEST_F(ProbeUpdatesTest, DisablingDuringAPassRendersAllAtOnceAndLaterUpdatesStillWork) {
    const std::vector<Ref<ReflectionProbe>> probes = MakeProbes(2);
    UpdateReflectionProbes& updates = Spawn<UpdateReflectionProbes>([&](UpdateReflectionProbes& updates) {
        updates.probes = probes;
        updates.useCoroutine = true;
        // Ten seconds keep the timer out of the way until the last check, so the passes before
        // that come from enabling.
        updates.startTime = 10;
        updates.repeatTime = 10;
    });
    EXPECT_TRUE(updates.IsPassRunning());
    updates.GetObject().SetActive(false);
    EXPECT_FALSE(updates.IsPassRunning());
    EXPECT_TRUE(probes[1]->IsFinishedRendering(updates.RenderId)) << "rendered at once";
    // Each render takes the next id, so rendering two probes at once leaves the last two ids on
    // them, in order.
    EXPECT_TRUE(probes[0]->IsFinishedRendering(updates.RenderId - 1));

    updates.GetObject().SetActive(true);
    // If the interrupted pass still counted as running, this enable would be ignored as a call
    // during a pass.
    EXPECT_TRUE(updates.IsPassRunning()) << "a new pass could start";
    StepSeconds(0.2f);
    EXPECT_TRUE(probes[1]->IsFinishedRendering(updates.RenderId));
    // Brings the time since the second enable to 10.05 s, just past the start time and early
    // enough to find the new pass still running.
    StepSeconds(9.85f);
    EXPECT_TRUE(updates.IsPassRunning()) << "the timer started one";
}

TEST_F(ProbeUpdatesTest, WithoutAPassTheTimerRendersEveryProbeEachTime) {
    const std::vector<Ref<ReflectionProbe>> probes = MakeProbes(2);
    UpdateReflectionProbes& updates = Spawn<UpdateReflectionProbes>([&](UpdateReflectionProbes& updates) {
        updates.probes = probes;
        updates.updateOnEnable = false;
        updates.startTime = 1;
        updates.repeatTime = 2;
    });
    // No render has been made yet, since updating on enable is off.
    EXPECT_EQ(updates.RenderId, -1);
    // The timer fires at 1 s and then every 2 s. By 1.1 s both probes are rendered, at 2.1 s
    // nothing is new, and by 3.2 s the second firing has added two ids.
    StepSeconds(1.1f);
    const int first = updates.RenderId;
    EXPECT_TRUE(probes[0]->IsFinishedRendering(first - 1));
    StepSeconds(1);
    EXPECT_EQ(updates.RenderId, first);
    StepSeconds(1.1f);
    EXPECT_EQ(updates.RenderId, first + 2);
}

} // namespace

/*
 * Keeps a flow of moving items going by chaining random waits with weighted draws. Enabling checks
 * the lists, creates the starting items and launches an endless routine, which calls CreateNewItem
 * after each wait. That method copies a path, dresses a model on it and gives the path an
 * AnimatedItemLife, whose timer later destroys the whole copy. The spawner keeps no reference to
 * what it has created, only a count that goes into the names.
 */
#include "morvana/motion/AnimatedItemSpawner.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Wait.h"

#include <algorithm>

using namespace Engine;

namespace Morvana {

namespace {

/// The state that path templates name their route's clip by.
constexpr std::string_view kPathState = "Take 001";

// Gives the bound for the draws that Pick resolves, so both must walk the same weights. An empty
// list gives 0.
template <class List>
int SumOfWeights(const List& list) {
    int sum = 0;
    for (const auto& entry : list)
        sum += entry.weight;
    return sum;
}

/// Entries own [sum of the weights before, that sum + their weight); a draw that none owns gets the first entry.
template <class List>
typename List::value_type Pick(const List& list, int index, std::string_view record) {
    // With weights 3, 1 and 2, draws 0 to 2 take the first entry, 3 the second, and 4 and 5 the
    // third.
    int before = 0;
    for (const auto& entry : list) {
        if (index >= before && index < before + entry.weight)
            return entry;
        before += entry.weight;
    }
    Log::Info("[{} - GetData] Return default value :: index = {}", record, index);
    // An empty list has no front, so an entry with a default value comes back; callers have to
    // cope with an empty obj.
    return list.empty() ? typename List::value_type{} : list.front();
}

} // namespace

template <class T>
int AnimatedItemSpawner::Objects<T>::GetCount() const {
    return SumOfWeights(objList);
}

template <class T>
AnimatedItemSpawner::ObjectData<T> AnimatedItemSpawner::Objects<T>::GetData(int _index) const {
    return Pick(objList, _index, "ObjectData");
}

// GetCount and GetData are defined in this file, so a list of another type needs its own line here
// to link.
template struct AnimatedItemSpawner::Objects<Prototype<>>;
template struct AnimatedItemSpawner::Objects<Shared<Texture>>;

int AnimatedItemSpawner::Colors::GetCount() const {
    return SumOfWeights(colorList);
}

AnimatedItemSpawner::ColorData AnimatedItemSpawner::Colors::GetData(int _index) const {
    return Pick(colorList, _index, "ColorData");
}

void AnimatedItemSpawner::OnEnabled() {
    // Names count from 1 again after each enabling, so they do not identify an item for good.
    modelCreatedCount = 0;
    if (curves.empty() || models.objList.empty()) {
        // Every draw would fall outside an empty list: say so once rather than at every item.
        Log::Warning("[AnimatedItemSpawner] {} has no {}: nothing is spawned", GetObject().Path(),
                     curves.empty() ? "curves" : "models");
        return;
    }
    for (int i = 0; i < numberOfModelsAtStart; ++i)
        CreateNewItem(float(Random::Shared().Integer(0, 100)) / 100);
    NewCarIsReady();
}

// Ends every spawning chain, including those added through NewCarIsReady, whose handles are not
// kept. It destroys no items itself.
void AnimatedItemSpawner::OnDisabled() {
    StopRoutines();
}

// The chain has no end of its own, so each call adds to the rate: with two running, items come
// twice as often on average.
void AnimatedItemSpawner::NewCarIsReady() {
    Start(Spawning());
}

Routine AnimatedItemSpawner::Spawning() {
    for (;;) {
        // Shared by all chains: it holds the latest draw, whichever chain made it.
        timeBeforeNextModel = Random::Shared().Range(spawnTime.x, spawnTime.y);
        // At least until the next frame, so that a range of (0, 0) gives one item a frame.
        const Wait delay = Wait::Seconds(timeBeforeNextModel);
        AWAIT(delay);
        CreateNewItem(0);
    }
}

void AnimatedItemSpawner::CreateNewItem(float percent) {
    // Counted before the check of the lists, so a call that creates nothing still raises the
    // count.
    ++modelCreatedCount;
    Random& random = Random::Shared();
    // All four draws are made whatever the flags say, so switching the look does not shift the
    // later draws from the shared generator.
    const int pathDraw = random.Integer(0, int(curves.size()));
    const int modelDraw = random.Integer(0, models.GetCount());
    const int textureDraw = random.Integer(0, textures.GetCount());
    const int colorDraw = random.Integer(0, colors.GetCount());
    // Repeats the test of OnEnabled because this method can also be called directly; it must come
    // before curves is indexed.
    if (curves.empty() || models.objList.empty())
        return;

    Object& path = curves[std::size_t(pathDraw)].Instantiate(&GetObject());
    path.SetName(fmt::format("{}_{}", path.Name(), modelCreatedCount));
    path.Add<AnimatedItemLife>().Init(percent);

    // The model has to hang from the object that the clip moves, or it would stay behind while the
    // path plays.
    Object& carrier = path.ChildCount() > 0 ? path.Child(0) : path;
    const Prototype<> model = models.GetData(modelDraw).obj;
    // An entry may hold no template: the path then runs without a model and still ends by its
    // timer.
    if (model) {
        Object& instance = model.Instantiate(&carrier);
        if (randomTexture) {
            const Color color = isHDRPP ? colors.GetData(colorDraw).color : Color();
            // Only the direct children are visited. Recolour searches below each of them, while
            // Retexture looks at the child alone. One colour or texture draw serves all the parts.
            for (Object* child : instance.Children()) {
                if (isHDRPP)
                    Recolour(*child, color);
                else
                    Retexture(*child, textureDraw);
            }
        }
    }

    // A 20 s clip at 0.25 starts at 5 s, and AnimatedItemLife allows the remaining 15 s. That one
    // measures the player's default clip, so the two agree only if this state has the same length.
    if (ClipPlayer* player = path.Get<ClipPlayer>())
        player->SetStateTime(kPathState, player->GetStateLength(kPathState) * percent);
}

void AnimatedItemSpawner::Recolour(Object& child, Color color) const {
    std::vector<MeshRenderer*> renderers = child.GetAll<MeshRenderer>();
    // The child's own renderers are already listed; the search below it may return them again, and
    // the test keeps them from being handled twice.
    for (MeshRenderer* renderer : child.GetAllInChildren<MeshRenderer>(Search::ActiveOnly))
        if (std::ranges::find(renderers, renderer) == renderers.end())
            renderers.push_back(renderer);
    for (MeshRenderer* renderer : renderers) {
        for (const Shared<Material>& material : renderer->OwnMaterials()) {
            // Part of the name is enough: CAR_Peinture also matches a material called
            // CAR_Peinture_2.
            if (!material || material->Name().find(partialMaterialName) == std::string::npos)
                continue;
            Log::Info("Find mat here ({})", renderer->GetObject().Path());
            material->SetColor("Color_CF7B3627", color);
            // The complement of the paint, alpha included: (0.2, 0.5, 0.9, 1) gives (0.8, 0.5,
            // 0.1, 0).
            material->SetColor("Color_F141EB95", {1 - color.r, 1 - color.g, 1 - color.b, 1 - color.a});
        }
    }
}

void AnimatedItemSpawner::Retexture(Object& child, int textureDraw) const {
    // A pivot or a light among the model's parts has no material to vary: it is left as it is.
    MeshRenderer* renderer = child.Get<MeshRenderer>();
    const Shared<Material> material = renderer ? renderer->OwnMaterial() : nullptr;
    if (!material)
        return;
    material->SetKeyword("_DETAIL_MULX2", true);
    material->SetTexture(slotTextureName, textures.GetData(textureDraw).obj);
}

void AnimatedItemSpawner::ColorData::Describe(Type<ColorData>& type) {
    type.Setting("color", &ColorData::color).Setting("weight", &ColorData::weight);
}

void AnimatedItemSpawner::Colors::Describe(Type<Colors>& type) {
    type.Setting("colorList", &Colors::colorList);
}

// The setting names are the keys of the JSON in the class's example, so renaming one breaks the
// scenes that use it.
void AnimatedItemSpawner::Describe(Type<AnimatedItemSpawner>& type) {
    type.Setting("numberOfModelsAtStart", &AnimatedItemSpawner::numberOfModelsAtStart)
        .Setting("spawnTime", &AnimatedItemSpawner::spawnTime)
        .Setting("curves", &AnimatedItemSpawner::curves)
        .Setting("models", &AnimatedItemSpawner::models)
        .Setting("randomTexture", &AnimatedItemSpawner::randomTexture)
        .Setting("isHDRPP", &AnimatedItemSpawner::isHDRPP)
        .Setting("slotTextureName", &AnimatedItemSpawner::slotTextureName)
        .Setting("partialMaterialName", &AnimatedItemSpawner::partialMaterialName)
        .Setting("textures", &AnimatedItemSpawner::textures)
        .Setting("colors", &AnimatedItemSpawner::colors)
        .Property("timeBeforeNextModel", &AnimatedItemSpawner::TimeBeforeNextModel)
        .Property("modelCreatedCount", &AnimatedItemSpawner::ModelCreatedCount)
        .Operation("CreateNewItem", &AnimatedItemSpawner::CreateNewItem)
        .Operation("NewCarIsReady", &AnimatedItemSpawner::NewCarIsReady);
}

void AnimatedItemLife::Init(float percent) {
    animation = Get<ClipPlayer>();
    const float length = animation ? animation->GetStateLength(animation->clip) : 0;
    if (!(length > 0))
        Log::Warning("[AnimatedItemLife] {} has no clip to follow: it ends at once", GetObject().Path());
    // A 20 s clip entered at 0.25 leaves 15 s. Clip seconds are counted as real ones, which holds
    // for a clip played at normal speed. The maximum keeps a percent above 1 from giving a
    // negative delay.
    CallAfter(std::max((1 - percent) * length, 0.f), [this] { AnimationIsOver(); });
}

// The component sits on the path's copy, so the carrier and the model below it go too.
void AnimatedItemLife::AnimationIsOver() {
    GetObject().Destroy();
}

void AnimatedItemLife::Describe(Type<AnimatedItemLife>& type) {
    type.Operation("Init", &AnimatedItemLife::Init).Operation("AnimationIsOver", &AnimatedItemLife::AnimationIsOver);
}

} // namespace Morvana

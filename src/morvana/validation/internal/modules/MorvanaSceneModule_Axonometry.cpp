/*
 * Checks that the files and the scene hold what the exploded view needs, then fills the scene's
 * Axonometry component from them. Process() creates one item for each layer, then links floors,
 * tap colliders and followers to those items by the codes decoded from their names, so the items
 * must exist first. Along the way AddToState() gathers the objects that the view's states switch,
 * using the holders that EmptyStateHolders() recorded at the start. Test() only reports and
 * prepares nothing for Process().
 */
#include "morvana/validation/internal/modules/MorvanaSceneModule_Axonometry.h"

#include "engine/locale/Localization.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "morvana/building/axonometry/AxonometryUi.h"
#include "morvana/building/highlights/PaletteHighlightBinding.h"
#include "morvana/glue/ObjectSwitches.h"
#include "morvana/validation/internal/UnitTesting.h"
#include "morvana/validation/internal/modules/MorvanaSceneModule_Highlights.h"
#include "morvana/validation/modules/MorvanaSceneModule_LayerController.h"

#include <fmt/format.h>

#include <algorithm>

using namespace Engine;

namespace Morvana {

namespace {

using Floors = MorvanaSceneModule_LayerController;
using Code = std::optional<std::string>;

// Used both for the tap colliders and for the axonometry's hover mask, so the two stay on the same
// layer.
constexpr std::string_view kTapLayer = "InteractiveObjects";

/// In the order of `State`.
constexpr std::string_view kStateHolders[] = {
    "State_Cache_Axonometry", "State_CirculationVerticale", "State_Environnement", "State_ProjectCollider",
    "State_Highlights",       "State_LayersObjects",        "State_CUSTOM"};

/// The lenient decoding, but without letting a name outside the pattern pass for the first floor.
Code DecodeFloor(const Object& node) {
    return Floors::IsValidLayer(node.Name()) ? Floors::DecodeLayer(node) : std::nullopt;
}

// Matches by the end of the id: a code of "R1" finds "3D/LAYERS/A_R1". The first match in layer
// order wins, and no code means no item. The pointer leads into `items`, so it must not be kept
// past the next CreateFloorItems().
Axonometry::FloorItem* ItemFor(Axonometry& axonometry, const Code& code) {
    if (code)
        for (Axonometry::FloorItem& item : axonometry.items)
            if (item.id.ends_with(*code))
                return &item;
    return nullptr;
}

/// The layer's own term, or else that of the last piece of its code: "3D/LAYERS/R1" for "3D/LAYERS/A_R1".
std::optional<std::string> TranslatedTerm(const std::string& layer) {
    // Without an underscore, rfind() gives npos and npos + 1 wraps to 0, so the whole layer name
    // is put behind the prefix.
    const std::string shorter = fmt::format("{}{}", Floors::kLayerPrefix, layer.substr(layer.rfind('_') + 1));
    for (const std::string& term : {layer, shorter})
        if (Localization::Get().Find(term))
            return term;
    return std::nullopt;
}

void BindPalette(Axonometry& axonometry) {
    // The palette is optional: without one below the axonometry, nothing is bound.
    auto* palette = axonometry.GetObject().GetInChildren<PaletteHighlightBinding>(Search::IncludeInactive);
    if (!palette)
        return;
    palette->SetReference_PaletteHighlightBinding(MorvanaSceneModule_Highlights::GetPaletteHighlightBinding());
    if (const AxonometryUi* ui = axonometry.GetAxonometryUi())
        palette->highlightUiParent = ui->highlightUiParent;
}

void BindCameras(Axonometry& axonometry) {
    axonometry.flyCamera = Scenes::FindFirst<CameraFlyTouch>(Search::IncludeInactive);
    axonometry.orbiterCam = Scenes::FindFirst<OrbiterPathTest>(Search::IncludeInactive);
    axonometry.hoverLayerMask = LayerMask::Of(RequiredLayer(kTapLayer));
}

void ResetEvents(Axonometry& axonometry) {
    // The braced list needs members of one type, so these eight are reset in a loop through
    // pointers to members and the other two by name. Assigning {} discards the handlers that were
    // attached.
    for (const auto event :
         {&Axonometry::onExplodeInStart, &Axonometry::onExplodeInEnd, &Axonometry::onExplodeOutStart,
          &Axonometry::onExplodeOutEnd, &Axonometry::onIsolateAnimationStart, &Axonometry::onIsolateAnimationEnd,
          &Axonometry::onIsolateBackAnimationStart, &Axonometry::onIsolateBackAnimationEnd})
        axonometry.*event = {};
    axonometry.onHasSelected = {};
    axonometry.onHasCurrent = {};
}

} // namespace

MorvanaSceneModule_Axonometry::MorvanaSceneModule_Axonometry()
    : AMorvanaSceneModule(
          {"Axonometry", 1, "Description du module pour les Axonométries", CardColor(232, 212, 92), "Axonometry"}) {}

Axonometry* MorvanaSceneModule_Axonometry::GetAxonometry() {
    return Scenes::FindFirst<Axonometry>();
}

void MorvanaSceneModule_Axonometry::Test() {
    ClearResultMessages();
    if (!targetBat) {
        CreateResultMessage("Aucun fichier Batiment de disponible", MessageType::ERROR);
        // The early exit has to refresh the count as well, or the error just posted would not be
        // counted.
        return RefreshResultMessageCount();
    }
    if (ProjectNode())
        UnitTesting::IsAxonometryStructureValid(*this, *targetBat);
    else
        CreateResultMessage("Le fichier Batiment n'a pas de noeud " + Naming().PROJECT, MessageType::ERROR,
                            targetBat.Get());
    // Only a warning, since Process() can do without an environment: AddToState() skips a null
    // object.
    if (!targetEnv)
        CreateResultMessage("Aucun fichier Environnement de disponible", MessageType::WARNING);
    if (!GetAxonometry())
        CreateResultMessage("Aucun script Axonometry dans la scène", MessageType::ERROR);
    RefreshResultMessageCount();
}

void MorvanaSceneModule_Axonometry::Process() {
    Axonometry* axonometry = GetAxonometry();
    // Leaves without a message; Test() is what reports the missing script.
    if (!axonometry)
        return;
    // Must come before the first AddToState(), which needs the holders recorded here and whose
    // additions would otherwise be cleared again.
    EmptyStateHolders(*axonometry);
    BindPalette(*axonometry);

    const FileStructureNaming& naming = Naming();
    const Object* node = ChildOf(targetBat.Get(), naming.AXONOMETRIE);
    Object* circulation = ChildOf(node, naming.AXONOMETRIE_FLUX);
    const Object* tapMeshes = ChildOf(node, naming.AXONOMETRIE_COLLIDER);
    // One verdict covers three nodes: it is positive only when the flux, collider and cache nodes
    // all exist. The binding below goes on either way with what there is.
    WriteSummary({Verdict("axonométrie", circulation && tapMeshes && ChildOf(node, naming.AXONOMETRIE_CACHE))});

    CreateFloorItems(*axonometry);
    BindFloors(*axonometry);
    for (const Object* tapMesh : ChildrenOf(tapMeshes))
        BindTapCollider(*axonometry, *tapMesh);
    BindFollowers(*axonometry, node);

    AddToState(State::LayersObjects, ChildOf(ProjectNode(), naming.PROJECT_MOBILIERS_LOW));
    AddToState(State::Circulation, circulation);
    // The project's routes are added one by one, unlike the axonometry's flux node, which goes in
    // as a whole.
    for (Object* route : ChildrenOf(ChildOf(ProjectNode(), naming.PROJECT_FLUX)))
        AddToState(State::Circulation, route);
    AddToState(State::Environment, targetEnv.Get());
    AddToState(State::ProjectCollider, ChildOf(ProjectNode(), naming.PROJECT_COLLIDER));

    BindCameras(*axonometry);
    ResetEvents(*axonometry);
}

void MorvanaSceneModule_Axonometry::EmptyStateHolders(const Axonometry& axonometry) {
    for (const Object* child : axonometry.GetObject().Children()) {
        // The position in the table doubles as the value of `State`: "State_Environnement" is at
        // index 2, which is State::Environment. A name added to one must therefore be added to the
        // other at the same place.
        const std::string_view* name = std::ranges::find(kStateHolders, child->Name());
        if (name == std::end(kStateHolders))
            continue;
        ActiveSceneObjects* holder = child->Get<ActiveSceneObjects>();
        // A child with one of the listed names must carry the component; children with other names
        // were skipped above.
        if (!holder)
            throw std::runtime_error(child->Path() + " has no ActiveSceneObjects");
        // Clearing keeps a repeated Process() from listing the same objects twice. Only
        // `activeList` is filled again by this class.
        holder->activeList.clear();
        holder->inactiveList.clear();
        mStateHolders[name - kStateHolders] = holder;
    }
}

void MorvanaSceneModule_Axonometry::AddToState(State which, Object* object) {
    if (const Ref<ActiveSceneObjects>& holder = mStateHolders[int(which)]; holder && object)
        holder->activeList.push_back(object);
}

void MorvanaSceneModule_Axonometry::CreateFloorItems(Axonometry& axonometry) {
    axonometry.items.clear();
    for (const std::string& layer : Floors::GetLayers()) {
        // The item is kept even when no term is found, so a floor can still be bound to it; the
        // only consequences are a warning and a name without a term.
        FloorItem& item = axonometry.items.emplace_back();
        item.id = layer;
        item.name.mUseLocalization = true;
        if (const std::optional<std::string> term = TranslatedTerm(layer))
            item.name.mData = *term;
        else
            CreateResultMessage(fmt::format("Le layer {} n'existe pas dans les traductions", layer),
                                MessageType::WARNING);
    }
}

void MorvanaSceneModule_Axonometry::BindFloors(Axonometry& axonometry) {
    const FileStructureNaming& naming = Naming();
    for (Object* floor : ChildrenOf(ChildOf(ProjectNode(), naming.PROJECT_BATIMENT))) {
        // If two floors decode to the same item, the later one becomes its target. A floor without
        // an item still has its parts sorted below.
        if (FloorItem* item = ItemFor(axonometry, DecodeFloor(*floor)))
            item->target = floor;
        for (Object* part : floor->Children()) {
            const std::string& name = part->Name();
            if (name.starts_with(naming.PROJECT_BATIMENT_MOBS) || name.starts_with(naming.PROJECT_BATIMENT_PERSOS) ||
                name.starts_with(naming.PROJECT_BATIMENT_VEGET))
                AddToState(State::LayersObjects, part);
        }
    }
}

void MorvanaSceneModule_Axonometry::BindTapCollider(Axonometry& axonometry, const Object& node) {
    const auto fail = [this](std::string message) { CreateResultMessage(std::move(message), MessageType::ERROR); };
    // The three lookups come before the first change, so a failure leaves the node and the item as
    // they were. Each failure posts an error and ends this node only; the caller goes on with the
    // next.
    const Code code = DecodeFloor(node);
    if (!code)
        return fail("Le nom de l'étage " + node.Name() + " n'est pas compatible");
    FloorItem* item = ItemFor(axonometry, code);
    if (!item)
        return fail("Impossible de relier l'étage " + node.Name() + " à l'axonométrie");
    MeshRenderer* renderer = node.GetInChildren<MeshRenderer>(Search::IncludeInactive);
    if (!renderer)
        return fail(node.Name() + " ne contient pas (ou plus ?) de MeshRenderer");

    Object& mesh = renderer->GetObject();
    // A collider that is found is reused, not doubled. The layer is set on the object that holds
    // the collider, which may lie below the mesh, whereas the tap event goes on the mesh object
    // itself.
    const MeshCollider* existing = mesh.GetInChildren<MeshCollider>();
    (existing ? *existing : mesh.Add<MeshCollider>()).GetObject().SetLayer(RequiredLayer(kTapLayer));
    item->tapCollider = mesh.GetOrAdd<TapControllerItemEvent>();
    // Hides the mesh, which then serves only to be tapped: its object and collider are left as
    // they are.
    renderer->SetEnabled(false);
}

void MorvanaSceneModule_Axonometry::BindFollowers(Axonometry& axonometry, const Object* axonometryNode) {
    const FileStructureNaming& naming = Naming();
    // An item can have several followers, such as a cover, a highlight and a column of the same
    // floor. Their list needs no clearing here, because CreateFloorItems() has just made the items
    // anew.
    const auto follow = [&](Object* follower, const Code& code) {
        if (FloorItem* item = ItemFor(axonometry, code))
            item->relativeTargets.push_back(follower);
    };

    Object* covers = ChildOf(axonometryNode, naming.AXONOMETRIE_CACHE);
    // Only the parent is switched off; its children are still walked below and added one by one to
    // the Cache state.
    if (covers)
        covers->SetActive(false);
    for (Object* cover : ChildrenOf(covers)) {
        // Covers and columns use the lenient decoding directly, so a name outside the pattern can
        // pass for the first floor. Highlights go through DecodeFloor(), where such a name gives
        // no code and the highlight follows nothing.
        follow(cover, Floors::DecodeLayer(cover->Name()));
        AddToState(State::Cache, cover);
    }

    for (Object* highlight : ChildrenOf(ChildOf(ProjectNode(), naming.PROJECT_HIGHLIGHT_Structure))) {
        follow(highlight, DecodeFloor(*highlight));
        AddToState(State::Cache, highlight);
    }

    // The columns may lie under the flux node or directly under the axonometry; the first place is
    // preferred when both exist.
    const Object* columns = ChildOf(ChildOf(axonometryNode, naming.AXONOMETRIE_FLUX), naming.AXONOMETRIE_FLUX_COLONNES);
    for (Object* column : ChildrenOf(columns ? columns : ChildOf(axonometryNode, naming.AXONOMETRIE_FLUX_COLONNES)))
        follow(column, Floors::DecodeLayer(column->Name()));
}

} // namespace Morvana

/*
 * Takes one marker through its life: it is bound to an element, follows the zoom while enabled,
 * shows the way to its place when tapped, and gives up the zoom and the travel display when
 * disabled. Each zoom change scales the marker and its info panel inversely and puts the panel
 * back at an offset measured on enabling. A tap matches the element to a node in the layers of a
 * map, and that node's travel record feeds the labels and the route display. The flags for the
 * zoom and for the moved panel keep those two steps from being done twice.
 */
#include "morvana/map/markers/UiGpsMapOsmLayerItem.h"

#include "engine/scene/Scene.h"
#include "engine/ui/widgets/ScrollView.h"
#include "morvana/map/overlays/LocalizeDirections.h"
#include "morvana/toolbox/Helpers.h"

namespace Morvana {

using namespace Engine;

// The element must not be null when there are bindings, as each is applied to the dereferenced
// element. The group is kept even without a toggle, because DetachInfoPanel needs it as the
// panel's new parent.
void UiGpsMapOsmLayerItem::Init(std::shared_ptr<OsmResponseObject> element, Ref<UiGpsMapOsmLayer> layer,
                                Ref<ToggleGroup> group) {
    mResponse = std::move(element);
    mLayer = layer;
    mGroup = group;
    if (toggle)
        toggle->SetGroup(group);
    for (const auto& binding : textBindings)
        binding.Apply(*mResponse);
    for (const auto& binding : imageBindings)
        binding.Apply(*mResponse);
}

void UiGpsMapOsmLayerItem::OnEnabled() {
    Start(Helpers::InvokeWaitEndFrame([this] { OnEnableLate(); }, 1));
}

void UiGpsMapOsmLayerItem::OnEnableLate() {
    // The panel's position is read in the next step and reused at every zoom change, so its layout
    // has to be settled first.
    if (const auto* panelRect = targetInfoPanel ? targetInfoPanel->Get<UiRect>() : nullptr)
        panelRect->EnsurePlaced();
    // The offset is kept in the marker's own space and so follows the marker's scale: at a scale
    // of 0.5, a local offset of 10 becomes 5 in the parent's space.
    if (targetInfoPanel)
        mInfoPanelLocalPosition = GetObject().InverseTransformPoint(targetInfoPanel->Position());
    if (!zoomHandler)
        zoomHandler = GetObject().GetInParents<UiZoomRect>();
    // This runs late, so the marker may be disabled again by now; registering then would leave a
    // listener behind that OnDisabled can no longer take off. The exchange stands last, so that
    // the flag is set only when the registration follows.
    if (!zoomHandler || !IsEnabled() || std::exchange(mFollowsZoom, true))
        return;
    zoomHandler->onZoomChanged.Add(this, &UiGpsMapOsmLayerItem::OnZoomChanged);
    OnZoomChanged(zoomHandler->Zoom());
}

void UiGpsMapOsmLayerItem::OnDisabled() {
    // The exchange stands first, so the flag is cleared even when the zoom rectangle is gone.
    if (std::exchange(mFollowsZoom, false) && zoomHandler)
        zoomHandler->onZoomChanged.Remove(this, &UiGpsMapOsmLayerItem::OnZoomChanged);
    if (toggle && toggle->IsOn()) {
        toggle->SetOn(false);
        if (targetInfoPanel)
            targetInfoPanel->SetActive(false);
    }
    // The node is forgotten in any case, but the travel display is reset only while it still shows
    // this node. Otherwise disabling this marker would wipe the route of one tapped after it.
    const auto node = std::exchange(mOsmNode, nullptr);
    if (node && localizeDirections && localizeDirections->IsCurrentNode(node))
        localizeDirections->SetTravel(nullptr, TransportMode::FOOT_WALKING);
}

void UiGpsMapOsmLayerItem::OnDestroyed() {
    // A panel that was moved under the toggle group is no longer a child of this marker, and would
    // outlive it.
    if (mReparentDone && targetInfoPanel)
        targetInfoPanel->Destroy();
}

void UiGpsMapOsmLayerItem::OnZoomChanged(float zoomScale) {
    GetObject().SetLocalScale(InverseZoomScale(zoomScale));
    if (!targetInfoPanel)
        return;
    targetInfoPanel->SetLocalScale(InverseZoomScale(zoomScale));
    // The position is set anew because a panel under the toggle group does not move with the
    // marker's scale.
    targetInfoPanel->SetPosition(GetObject().TransformPoint(mInfoPanelLocalPosition));
}

void UiGpsMapOsmLayerItem::OnPointerClick() {
    if (mLayer)
        mLayer->OnItemClick(*this);
    GetObject().MoveToLast();
    // With reparentTarget off the flag stays false, which also keeps OnDestroyed from destroying
    // the panel.
    if (reparentTarget && !std::exchange(mReparentDone, true))
        DetachInfoPanel();
    if (!localizeDirections)
        localizeDirections = Scenes::FindFirst<LocalizeDirections>();
    ShowTravel(FindDestination());

    const auto* view = GetObject().GetInParents<ScrollView>();
    if (auto* centring = view ? view->Get<ScrollToCenter>() : nullptr)
        centring->CenterOn(UiRect::Of(GetObject()));
}

void UiGpsMapOsmLayerItem::DetachInfoPanel() {
    if (!targetInfoPanel || !mGroup)
        return;
    targetInfoPanel->SetParent(&mGroup->GetObject());
    if (zoomHandler)
        OnZoomChanged(zoomHandler->Zoom());
}

UiGpsMapOsmLayerItem::Destination UiGpsMapOsmLayerItem::FindDestination() const {
    AUiGpsMap* const maps[] = {Scenes::FindFirst<UiGpsMap>(), Scenes::FindFirst<UiGpsMapV2>()};
    for (AUiGpsMap* map : maps)
        if (const Destination found = map && mResponse ? FindDestinationOn(*map) : Destination(); found.node)
            return found;
    return {};
}

UiGpsMapOsmLayerItem::Destination UiGpsMapOsmLayerItem::FindDestinationOn(AUiGpsMap& map) const {
    const std::string umapId = mResponse->GetTagValue("morvanaId");
    for (const auto& layer : map.Layers()) {
        // Umap nodes are matched by their "morvanaId" tag, OSM data by the element's identifier; a
        // layer without OSM data is passed over. The transport mode is that of the layer where the
        // node was found.
        if (map.populateWithUmapData) {
            for (const auto& node : layer->UMapNodes)
                if (node->GetTagValue("morvanaId") == umapId)
                    return {node, layer->transportMode};
        } else if (const auto node = layer->OsmData() ? layer->OsmData()->FindNode(ID()) : nullptr) {
            return {node, layer->transportMode};
        }
    }
    return {};
}

void UiGpsMapOsmLayerItem::ShowTravel(const Destination& destination) {
    const auto& [node, mode] = destination;
    if (node)
        mOsmNode = node;
    // Without a node the method goes on, so that the block is hidden and the route display is
    // given no node.
    if (node && !matrixGo)
        return;
    const MatrixInfo* travel = node && node->matrixInfo ? &*node->matrixInfo : nullptr;
    if (matrixGo)
        matrixGo->SetActive(travel && travel->distance > 0 && travel->duration > 0);
    // The division comes before the rounding up: a duration of 60 shows "1min", one of 61 shows
    // "2min".
    if (travel && durationLabel)
        durationLabel->SetText(fmt::format("{}min", CeilToInt(travel->duration / 60)));
    if (travel && distanceLabel)
        distanceLabel->SetText(fmt::format("{}m", CeilToInt(travel->distance)));
    // A node with a travel record but no route still fills the labels, while the route display
    // gets null.
    if (localizeDirections)
        localizeDirections->SetTravel(travel && node->HasRoute() ? node : nullptr, mode);
}

Json UiGpsMapOsmLayerItem::StoredElement() const {
    // The qualified call writes the base form even for a derived element, which fits
    // SetStoredElement, as that reads back a plain OsmResponseObject.
    return mResponse ? mResponse->OsmResponseObject::GetJson() : Json();
}

void UiGpsMapOsmLayerItem::SetStoredElement(const Json& json) {
    mResponse = json.IsNull() ? nullptr : std::make_shared<OsmResponseObject>();
    if (mResponse)
        mResponse->SetJson(json);
}

void UiGpsMapOsmLayerItem::Describe(Type<UiGpsMapOsmLayerItem>& type) {
    // The setting names are texts of their own and need not match the fields: "tGroup" stands for
    // mGroup, and "element" goes through a getter and a setter.
    type.Setting("toggle", &UiGpsMapOsmLayerItem::toggle)
        .Setting("targetInfoPanel", &UiGpsMapOsmLayerItem::targetInfoPanel)
        .Setting("reparentTarget", &UiGpsMapOsmLayerItem::reparentTarget)
        .Setting("tGroup", &UiGpsMapOsmLayerItem::mGroup)
        .Setting("matrixGo", &UiGpsMapOsmLayerItem::matrixGo)
        .Setting("distanceLabel", &UiGpsMapOsmLayerItem::distanceLabel)
        .Setting("durationLabel", &UiGpsMapOsmLayerItem::durationLabel)
        .Setting("spaceGo", &UiGpsMapOsmLayerItem::spaceGo)
        .Setting("element", &UiGpsMapOsmLayerItem::StoredElement, &UiGpsMapOsmLayerItem::SetStoredElement)
        .Setting("textBindings", &UiGpsMapOsmLayerItem::textBindings)
        .Setting("imageBindings", &UiGpsMapOsmLayerItem::imageBindings)
        .Setting("layer", &UiGpsMapOsmLayerItem::mLayer)
        .Setting("zoomHandler", &UiGpsMapOsmLayerItem::zoomHandler)
        .Setting("localizeDirections", &UiGpsMapOsmLayerItem::localizeDirections)
        .Property("ID", &UiGpsMapOsmLayerItem::ID)
        .Operation("OnPointerClick", &UiGpsMapOsmLayerItem::OnPointerClick);
}

} // namespace Morvana

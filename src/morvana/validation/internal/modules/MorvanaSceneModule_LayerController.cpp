/*
 * Rebuilds a scene's floor model from the names of the nodes below the building's project node.
 * `Process` empties the layers and its three groups, adds one layer per floor, and only then adds
 * items, because an item's mask is made of positions in the finished layer list. The state lives
 * in the `LayerModel`: `layerNames` and `layerIDs` run in parallel, and bit n of a mask stands for
 * entry n. The static functions edit that same model, so other modules that add items need the
 * layers to be there first.
 */
#include "morvana/validation/internal/modules/MorvanaSceneModule_LayerController.h"

#include "engine/locale/Localization.h"
#include "engine/scene/Scene.h"
#include "morvana/building/layers/LayerController.h"
#include "morvana/building/layers/LayerModel.h"

#include <fmt/format.h>

#include <algorithm>

using namespace Engine;

namespace Morvana {

namespace {

using Module = MorvanaSceneModule_LayerController;
using Item = LayerModel::LayerModelItem;

// Shows how a name was split, so that the log tells which piece kept it from being recognised.
std::string ListParts(const NodeName& name) {
    return fmt::format("Groups {} _ {} _ {}", name.Part(1), name.Part(2), name.Part(3));
}

} // namespace

Module::MorvanaSceneModule_LayerController()
    : AMorvanaSceneModule({"Layer Controller", 90, "Description du module pour le Layer Controller",
                           CardColor(62, 232, 126), "LayerController"}) {}

// Clears before it reports, so that a second run does not pile up messages, and counts last to
// take in the new ones.
void Module::Test() {
    ClearResultMessages();
    ReportComponent("LayerController", GetLayerController());
    RefreshResultMessageCount();
}

// Both lookups come before the first change: when the project node or the model is missing, the
// model keeps its old content.
void Module::Process() {
    const FileStructureNaming& naming = Naming();
    const Object* project = ProjectNode();
    if (!project)
        return Log::Error("{}: the building has no node {}", Name(), naming.PROJECT);
    if (!GetLayerModel())
        return Log::Error("{}: the scene has no LayerModel on an active object", Name());

    // Masks count positions in the layer list, so the layers and the items built on them are
    // renewed together. Items of other groups stay, with the masks they have.
    RemoveAllLayers();
    for (const std::string& group : {naming.PROJECT_BATIMENT, naming.PROJECT_MOBILIERS_LOW, naming.PROJECT_COLLIDER})
        RemoveGroup(group);

    const std::vector<Floor> floors = SortFloors(project->FindChild(naming.PROJECT_BATIMENT));
    // The order of the floors fixes their bits: the first gets bit 0. A false result here means a
    // missing translation, as the model was checked above; the layer has been added all the same,
    // so only a warning follows.
    for (const Floor& floor : floors) {
        if (AddLayer(floor.code, kLayerPrefix))
            continue;
        const std::string warning = fmt::format("Le layer {} n'existe pas dans les traductions", floor.code);
        Log::Warning("{}", warning);
        CreateResultMessage(warning, MessageType::WARNING);
    }
    // Needs a loop of its own, since a mask covers the layers above too and these must all exist
    // by then. With three layers the floors get the masks 7, 6 and 4 from the bottom up.
    for (const Floor& floor : floors)
        AddObject(*floor.node, floor.code, naming.PROJECT_BATIMENT, true, true);
    AddFurniture(project->FindChild(naming.PROJECT_MOBILIERS_LOW));
    AddColliders(project->FindChild(naming.PROJECT_COLLIDER));
}

// Sorts by class only: within the lower and the upper floors the order of the scene's children is
// kept. The roof ends up last wherever it stands among them, and of several roofs the last one
// read counts.
std::vector<Module::Floor> Module::SortFloors(const Object* building) {
    std::vector<Floor> lower, upper;
    std::optional<Floor> roof;
    for (Object* child : ChildrenOf(building)) {
        const NodeName name(Naming(), child->Name());
        const Floor floor{child, name.LevelCode()};
        switch (name.Level()) {
        case LevelClass::Lower:
            lower.push_back(floor);
            break;
        case LevelClass::Upper:
            upper.push_back(floor);
            break;
        case LevelClass::Roof:
            roof = floor;
            break;
        // Such a child gets no layer and no item; the message carries the node itself.
        case LevelClass::Unsupported:
            Log::Info("{}", ListParts(name));
            CreateResultMessage(fmt::format("Le {} contient un étage avec un nommage non pris en charge ({})",
                                            Naming().PROJECT_BATIMENT, child->Name()),
                                MessageType::WARNING, child);
        }
    }

    std::vector<Floor> floors = lower;
    floors.insert(floors.end(), upper.begin(), upper.end());
    if (roof)
        floors.push_back(*roof);
    // The total includes the roof: one lower floor, two upper ones and a roof make 4.
    WriteSummary({fmt::format("<b>Nombre d'étage(s) : {}</b>", floors.size()),
                  fmt::format("<size=0.8e>Toit : {}", roof ? "Trouvé" : "Non trouvé"),
                  fmt::format("Étage(s) supérieur(s) : {}", upper.size()),
                  fmt::format("Étage(s) intérieur(s) : {}</size>", lower.size())});
    return floors;
}

// Leaves out the start layer, unlike floors and colliders: of three layers, furniture of the
// lowest gets mask 6, and that of the highest gets 0. Names of an unsupported level are passed
// over without a message.
void Module::AddFurniture(const Object* furniture) const {
    for (Object* child : ChildrenOf(furniture))
        if (const NodeName name(Naming(), child->Name()); name.Level() != LevelClass::Unsupported)
            AddObject(*child, name.LevelCode(), Naming().PROJECT_MOBILIERS_LOW, true, false);
}

// Gives the same masks as the floors get. A missing node is only logged, and the layers and items
// added before it stay.
void Module::AddColliders(const Object* colliders) const {
    if (!colliders)
        return Log::Error("COLLIDERS_BAT is null");
    for (Object* child : colliders->Children()) {
        if (const NodeName name(Naming(), child->Name()); name.Level() != LevelClass::Unsupported)
            AddObject(*child, name.LevelCode(), Naming().PROJECT_COLLIDER, true, true);
        else
            Log::Info("Colliders - {}", ListParts(name));
    }
}

LayerModel* Module::GetLayerModel() {
    return Scenes::FindFirst<LayerModel>();
}

LayerController* Module::GetLayerController() {
    return Scenes::FindFirst<LayerController>();
}

// Refers to the model's own list, so a later `AddLayer` shows through it; the static empty list
// gives callers something to refer to when there is no model.
const Module::Names& Module::GetLayers() {
    static const Names kNone;
    const LayerModel* model = GetLayerModel();
    return model ? model->layerNames : kNone;
}

std::optional<std::string> Module::GetFullLayerName(std::string_view value) {
    const int index = GetLayerIndex(value);
    return index >= 0 ? std::optional(GetLayers()[index]) : std::nullopt;
}

// The first match wins, so the order decides between two layers with the same ending. An empty
// name is the end of every string and finds index 0 as soon as there is a layer.
int Module::GetLayerIndex(std::string_view layerName) {
    const Names& layers = GetLayers();
    const auto found =
        std::ranges::find_if(layers, [&](const std::string& layer) { return layer.ends_with(layerName); });
    return found != layers.end() ? int(found - layers.begin()) : -1;
}

// Checks the pattern alone, against the default naming; the layer need not exist in the model.
bool Module::IsValidLayer(std::string_view value) {
    return NodeName(FileStructureNamingFactory::Default, value).Matches();
}

std::optional<std::string> Module::DecodeLayer(const Object& object) {
    const NodeName name(FileStructureNamingFactory::Default, object.Name());
    if (HasLayer(name.ShortCode()))
        return name.ShortCode();
    // Without the test for an empty piece, a name that lacks this piece would match the first
    // layer.
    if (!name.Part(3).empty() && HasLayer(name.Part(3)))
        return name.Part(3);
    return std::nullopt;
}

std::optional<std::string> Module::DecodeLayer(std::string_view name) {
    const NodeName parsed(FileStructureNamingFactory::Default, name);
    // The pattern is checked first because the empty code of a name outside it would find a layer.
    return parsed.Matches() && HasLayer(parsed.ShortCode()) ? std::optional(parsed.ShortCode()) : std::nullopt;
}

// Appends to both lists to keep their indexes equal, and does not look for duplicates. False can
// mean that there is no model or that the term has no translation; in the second case the layer is
// there.
bool Module::AddLayer(std::string_view value, std::string_view prefix) {
    LayerModel* model = GetLayerModel();
    if (!model)
        return false;
    const std::string term = fmt::format("{}{}", prefix, value);
    model->layerNames.push_back(term);
    model->layerIDs.push_back(term);
    return Localization::Get().Find(term).has_value();
}

void Module::AddLayer(const Object& target, std::string_view prefix) {
    if (const std::optional<std::string> code = DecodeLayer(target.Name()))
        AddLayer(*code, prefix);
}

void Module::RemoveAllLayers() {
    if (LayerModel* model = GetLayerModel()) {
        model->layerNames.clear();
        model->layerIDs.clear();
    }
}

bool Module::HasGroup(std::string_view value) {
    return std::ranges::count(GetGroups(), value) > 0;
}

void Module::RemoveGroup(std::string_view value) {
    if (LayerModel* model = GetLayerModel())
        std::erase_if(model->layers, [&](const Item& item) { return item.group == value; });
}

// Lists each group once, in the order in which the items first mention it.
Module::Names Module::GetGroups() {
    Names groups;
    if (const LayerModel* model = GetLayerModel())
        for (const Item& item : model->layers)
            if (std::ranges::find(groups, item.group.Text()) == groups.end())
                groups.push_back(item.group.Text());
    return groups;
}

bool Module::RemoveObject(const Object& target) {
    LayerModel* model = GetLayerModel();
    if (!model)
        return false;
    // Compares identity, not names, and takes the first item only: an object listed in two groups
    // keeps its second item.
    const auto found = std::ranges::find_if(model->layers, [&](const Item& item) { return item.target == &target; });
    if (found == model->layers.end())
        return false;
    model->layers.erase(found);
    return true;
}

void Module::RemoveAllObjects() {
    if (LayerModel* model = GetLayerModel())
        model->layers.clear();
}

void Module::AddObject(Object& target, std::string_view groupName) {
    // A list of one code gives a mask of one bit: a layer at index 2 gives 4.
    if (const std::optional<std::string> code = DecodeLayer(target))
        AddObject(target, groupName, {*code});
}

void Module::AddObject(Object& target, std::string_view layerName, std::string_view groupName, bool toTop,
                       bool includeStartLayer) {
    AddObject(target, groupName, GetActivationLayers(layerName, toTop, includeStartLayer));
}

void Module::AddObject(Object& target, std::string_view groupName, const Names& activationLayers) {
    LayerModel* model = GetLayerModel();
    if (!model)
        return;
    std::uint64_t mask = 0;
    // Indexes 1 and 2 give 2 | 4 = 6. The `& 63` keeps the shift within the 64 bits, as a negative
    // shift would be undefined: -1 becomes 63, and index 64 would share bit 0.
    for (const std::string& layer : activationLayers)
        mask |= std::uint64_t(1) << (GetLayerIndex(layer) & 63);
    Log::Info("{} in {} -> {}", target.Path(), groupName, mask);
    model->layers.push_back({.target = target, .group = groupName, .visibilityMask = mask});
}

Module::Names Module::GetActivationLayers(std::string_view startLayerName, bool toTop, bool includeStartLayer) {
    Names active;
    // Goes in as the caller wrote it, while the others are full names; the search by ending finds
    // both.
    if (includeStartLayer)
        active.emplace_back(startLayerName);
    // An unknown start counts as position 0, so upwards the result begins at position 1.
    const int start = std::max(GetLayerIndex(startLayerName), 0);
    for (int position = 0; const std::string& layer : GetLayers()) {
        // The start itself is in neither half: from position 1 of three, upwards gives position 2
        // and downwards position 0.
        if (toTop ? position > start : position < start)
            active.push_back(layer);
        ++position;
    }
    return active;
}

} // namespace Morvana

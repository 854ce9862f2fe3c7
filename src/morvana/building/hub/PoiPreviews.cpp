/*
 * Shows a picture and a text for a point of interest, with the picture loaded in a routine that
 * waits for its request. Each derived class has its own Init, which runs on creation, sets the
 * label and starts the first load through SetPreview. The perspectives class also lists a folder
 * there. Between OnEnabled and OnDisabled, a repeating call steps an index through that list and
 * loads the picture it lands on.
 */
#include "morvana/building/hub/PoiPreviews.h"

#include "engine/base/Files.h"
#include "engine/net/Url.h"
#include "engine/reflect/Type.h"
#include "engine/render/TextureRequest.h"
#include "engine/scene/Wait.h"
#include "engine/ui/layout/Fitters.h"
#include "morvana/plugins/MorvanaStreamingAssetsMap.h"

using namespace Engine;

namespace Morvana {

namespace {

constexpr float kFirstChange = 3;
constexpr float kChangeEvery = 2;

const std::vector<std::string> kPictureEndings{".png", ".jpeg", ".jpg", ".tiff", ".tif"};

} // namespace

void LoadPoiPreview::SetLabel(const std::string& _sentence) {
    if (infoLabelParent)
        infoLabelParent->SetActive(!_sentence.empty());
    if (infoLabel)
        infoLabel->SetText(_sentence);
}

void LoadPoiPreview::SetPreview(const std::string& _filePath) {
    Start(SetPreviewCoroutine(_filePath));
}

// The path is taken by value because the routine outlives the call that starts it; a reference to
// a caller's temporary would dangle after the first wait.
Routine LoadPoiPreview::SetPreviewCoroutine(std::string _filePath) {
    if (_filePath.empty())
        co_return;
    TextureRequest request(ToUrl(_filePath));
    AWAIT(request);
    if (!request.IsSuccess()) {
        Log::Warning("{}: no preview from {}: {}", Address(), _filePath, request.Error());
        co_return; // The previous picture stays.
    }
    // Tested after the wait, since the image may have gone while the picture was loading.
    if (!preview)
        co_return;
    // The sprite that it replaces is freed with its texture.
    const Shared<Texture> texture = request.Result();
    preview->SetSprite(Sprite::Of(texture));
    AWAIT(Wait::NextFrame());
    // The image may also go during the extra frame, so it is tested again. A 1600 by 900 texture
    // gives about 1.78; the floor of 1 keeps a zero height from dividing.
    if (preview)
        if (AspectFitter* fitter = preview->GetObject().Get<AspectFitter>())
            fitter->SetRatio(float(texture->Width()) / float(std::max(texture->Height(), 1)));
}

void LoadPoiPreview::Describe(Type<LoadPoiPreview>& type) {
    type.Setting("preview", &LoadPoiPreview::preview)
        .Setting("infoLabel", &LoadPoiPreview::infoLabel)
        .Setting("infoLabelParent", &LoadPoiPreview::infoLabelParent)
        .Operation("SetLabel", &LoadPoiPreview::SetLabel)
        .Operation("SetPreview", &LoadPoiPreview::SetPreview);
}

void LoadPoiPreview360::Init() {
    SetLabel("");
    SetPreview(InDataFolder(item360));
}

void LoadPoiPreview360::Describe(Type<LoadPoiPreview360>& type) {
    type.Inherits<LoadPoiPreview>().Setting("item360", &LoadPoiPreview360::item360);
}

void LoadPoiPreviewVisit::Init() {
    SetLabel("");
    SetPreview(InDataFolder(itemVV));
}

void LoadPoiPreviewVisit::Describe(Type<LoadPoiPreviewVisit>& type) {
    type.Inherits<LoadPoiPreview>().Setting("itemVV", &LoadPoiPreviewVisit::itemVV);
}

void LoadPoiPreviewPerspectives::Init() {
    mFiles = MorvanaStreamingAssetsMap::GetFiles(items, kPictureEndings);
    mIndex = 0;
    // No pictures give "0", which is not the empty text, so the label stays visible.
    SetLabel(std::to_string(mFiles.size()));
    // A folder without pictures, or one that the index lacks, has nothing to show.
    if (!mFiles.empty())
        SetPreview(InDataFolder(Paths::Join(items, mFiles.front())));
}

void LoadPoiPreviewPerspectives::ChangePreview() {
    if (mFiles.empty())
        return;
    // Wraps to the start: three files give 0, 1, 2, 0. The remainder needs a list that is not
    // empty, hence the return above.
    mIndex = (mIndex + 1) % int(mFiles.size());
    SetPreview(InDataFolder(Paths::Join(items, mFiles[std::size_t(mIndex)])));
}

// The index is not reset here, so a slide show that was stopped goes on from the picture it had
// reached.
void LoadPoiPreviewPerspectives::OnEnabled() {
    mSlideShow = CallEvery(kFirstChange, kChangeEvery, [this] { ChangePreview(); });
}

void LoadPoiPreviewPerspectives::OnDisabled() {
    mSlideShow.Stop();
}

void LoadPoiPreviewPerspectives::Describe(Type<LoadPoiPreviewPerspectives>& type) {
    type.Inherits<LoadPoiPreview>()
        .Setting("items", &LoadPoiPreviewPerspectives::items)
        .Operation("ChangePreview", &LoadPoiPreviewPerspectives::ChangePreview);
}

} // namespace Morvana

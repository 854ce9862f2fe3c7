#pragma once

#include "engine/scene/Routine.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Label.h"

namespace Morvana {

/// Loads a picture of what a point of interest opens into a UI image, fits its aspect, and fills an info label.
class LoadPoiPreview : public Engine::Component {
public:
    Engine::Ref<Engine::Image> preview;
    Engine::Ref<Engine::RichLabel> infoLabel;
    /// Shown only while the label has text.
    Engine::Ref<Engine::Object> infoLabelParent;

    void SetLabel(const std::string& _sentence);
    /// A path, or an address with a scheme.
    void SetPreview(const std::string& _filePath);
    Engine::Routine SetPreviewCoroutine(std::string _filePath);

    static void Describe(Engine::Type<LoadPoiPreview>& type);

protected:
    /// Chooses the picture; run when the component is created.
    virtual void Init() = 0;

private:
    void OnCreated() override { Init(); }
};

/// The preview of a panorama: one file of the data folder.
class LoadPoiPreview360 : public LoadPoiPreview {
public:
    /// Relative to the data folder.
    std::string item360;

    static void Describe(Engine::Type<LoadPoiPreview360>& type);

protected:
    void Init() override;
};

/// The preview of a visit: one file of the data folder.
class LoadPoiPreviewVisit : public LoadPoiPreview {
public:
    std::string itemVV;

    static void Describe(Engine::Type<LoadPoiPreviewVisit>& type);

protected:
    void Init() override;
};

/// Every picture of a folder, one after another, with their number as the label.
class LoadPoiPreviewPerspectives : public LoadPoiPreview {
public:
    /// A folder of the data folder.
    std::string items;

    const std::vector<std::string>& Files() const { return mFiles; }
    int Index() const { return mIndex; }
    void ChangePreview();

    static void Describe(Engine::Type<LoadPoiPreviewPerspectives>& type);

protected:
    void Init() override;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    std::vector<std::string> mFiles;
    int mIndex = 0;
    Engine::RoutineHandle mSlideShow;
};

} // namespace Morvana

#include "morvana/ui/device/AppInfo.h"

#include "engine/assets/Resources.h"
#include "engine/base/PerRun.h"

using namespace Engine;

namespace Morvana {

namespace {

PerRun<Shared<AppInfoSO>> loaded;

} // namespace

std::string AppInfoSO::Version() const {
    return fmt::format("{}.{}.{}", major, minor, patch);
}

std::string AppInfoSO::BuildString() const {
    return fmt::format("{:04}", build);
}

Shared<AppInfoSO> AppInfoSO::Info() {
    if (!*loaded)
        *loaded = Load();
    return *loaded;
}

Shared<AppInfoSO> AppInfoSO::Load() {
    return Resources::Load<AppInfoSO>("AppInfo");
}

void AppInfoSO::Describe(Type<AppInfoSO>& type) {
    type.Setting("major", &AppInfoSO::major)
        .Setting("minor", &AppInfoSO::minor)
        .Setting("patch", &AppInfoSO::patch)
        .Setting("build", &AppInfoSO::build)
        .Setting("buildDate", &AppInfoSO::buildDate)
        .Setting("bundleId", &AppInfoSO::bundleId)
        .Property("Version", &AppInfoSO::Version)
        .Property("BuildString", &AppInfoSO::BuildString);
}

void UiAppInfoText::OnFirstFrame() {
    const Shared<AppInfoSO> info = AppInfoSO::Info();
    if (!info)
        return;
    std::string shown = "Version " + info->Version();
    if (displayBuildNumber)
        shown += " - " + info->BuildString();
    if (displayBuildDate && !info->buildDate.empty())
        shown += " " + info->buildDate;
    for (Label* label : {text.Get(), static_cast<Label*>(tmText.Get())})
        if (label)
            label->SetText(shown);
}

void UiAppInfoText::Describe(Type<UiAppInfoText>& type) {
    type.Setting("text", &UiAppInfoText::text)
        .Setting("tmText", &UiAppInfoText::tmText)
        .Setting("displayBuildNumber", &UiAppInfoText::displayBuildNumber)
        .Setting("displayBuildDate", &UiAppInfoText::displayBuildDate);
}

} // namespace Morvana

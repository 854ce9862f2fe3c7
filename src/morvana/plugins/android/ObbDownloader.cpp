#include "morvana/plugins/android/ObbDownloader.h"

#include "engine/assets/Archive.h"
#include "engine/device/Device.h"

using namespace Engine;

namespace Morvana {

namespace {
double Now() {
    return Device::Current().steadySeconds();
}
} // namespace

// The store starts as the outcome says, whatever an earlier stand-in left.
void ObbDownloaderStandIn::Init() {
    const std::string main = Paths::Join(*GetExpansionFilePath(), kMainFileName);
    // A file that is already there is kept, so a changed bundleFolder alone does not repack it.
    if (outcome != Outcome::Present)
        Files::Remove(main);
    else if (!Files::IsFile(main))
        WriteMainFile(true);
}

std::optional<std::string> ObbDownloaderStandIn::GetExpansionFilePath() {
    return Paths::Join(Device::Current().folders.persistent, "obb");
}

std::optional<std::string> ObbDownloaderStandIn::GetMainOBBPath(const std::string& expansionFolder) {
    // With a fetch at 10 s and a download of 2 s, a query at 11.9 s writes nothing and one at 12 s
    // writes the file. Clearing the arrival makes that happen once per download.
    if (mArrival && Now() >= *mArrival) {
        mArrival.reset();
        WriteMainFile(outcome != Outcome::Failed);
    }
    const std::string main = Paths::Join(expansionFolder, kMainFileName);
    return Files::IsFile(main) ? std::optional(main) : std::nullopt;
}

void ObbDownloaderStandIn::FetchOBB() {
    ++mFetches;
    // A Missing outcome counts the fetch but sets no arrival. A fetch during a pending download
    // keeps the first arrival time.
    if (outcome != Outcome::Missing && !mArrival)
        mArrival = Now() + downloadSeconds;
}

void ObbDownloaderStandIn::WriteMainFile(bool good) {
    const std::string main = Paths::Join(*GetExpansionFilePath(), kMainFileName);
    if (good)
        PackBundle(bundleFolder, main);
    else
        Files::Write(main, std::string_view("PK\x03\x04 cut short by the store"));
}

void ObbDownloaderStandInBehaviour::OnEnabled() {
    mStandIn = std::make_shared<ObbDownloaderStandIn>();
    mStandIn->outcome = outcome;
    mStandIn->downloadSeconds = downloadSeconds;
    mStandIn->bundleFolder = Paths::Join(Device::Current().folders.application, bundleFolder);
    MorvanaObbDownloader::Register(mStandIn, kPlatformPluginPriority + 1);
}

void ObbDownloaderStandInBehaviour::OnDisabled() {
    MorvanaObbDownloader::Unregister(mStandIn);
    mStandIn.reset();
}

void ObbDownloaderStandInBehaviour::Describe(Type<ObbDownloaderStandInBehaviour>& type) {
    type.Setting("outcome", &ObbDownloaderStandInBehaviour::outcome)
        .Setting("downloadSeconds", &ObbDownloaderStandInBehaviour::downloadSeconds)
        .Setting("bundleFolder", &ObbDownloaderStandInBehaviour::bundleFolder);
}

} // namespace Morvana

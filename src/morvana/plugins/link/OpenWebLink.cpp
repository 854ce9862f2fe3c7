/*
 * Opens an address from the scene through whichever web-link plug-in the registry returns.
 * OpenUrlInExternal picks between the variable and the fixed setting and does nothing when both
 * are empty, while OpenCustomUrlInExternal passes on what it is given, unchecked.
 */
#include "morvana/plugins/link/OpenWebLink.h"

#include "morvana/plugins/link/MorvanaWebLinkPlugin.h"

using namespace Engine;

namespace Morvana {

void OpenWebLink::OpenUrlInExternal() {
    if (mUrlVariable && !mUrlVariable->Text().empty())
        OpenCustomUrlInExternal(mUrlVariable->Text());
    else if (!mUrl.empty())
        OpenCustomUrlInExternal(mUrl);
}

void OpenWebLink::OpenCustomUrlInExternal(const std::string& customUrl) {
    // The registry is asked at each call, so no plug-in is held here.
    MorvanaWebLinkPlugin::Implementation()->Open(customUrl);
}

void OpenWebLink::Describe(Type<OpenWebLink>& type) {
    type.Setting("mUrl", &OpenWebLink::mUrl)
        .Setting("mUrlVariable", &OpenWebLink::mUrlVariable)
        .Operation("OpenUrlInExternal", &OpenWebLink::OpenUrlInExternal)
        .Operation("OpenCustomUrlInExternal", &OpenWebLink::OpenCustomUrlInExternal);
}

} // namespace Morvana

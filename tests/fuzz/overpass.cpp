// The reply of an Overpass service, in XML or in JSON, as `morvana-tool overpass` converts it.

#include "fuzz/Fuzzing.h"
#include "morvana/map/osm/OverpassReply.h"

using namespace Engine;
using namespace Morvana;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzzing::Environment::Get();
    Osm osm;
    try {
        osm = ReadOverpassReply(Fuzzing::AsText(data, size));
    } catch (const OverpassReplyError&) {
        return 0;
    } catch (const JsonError&) {
        return 0;
    }
    // What it writes is a data set that a map reads back as it was.
    const Json written = osm.GetJson();
    Osm reread;
    reread.SetJson(Json::Parse(written.Dump()));
    if (reread.GetJson().Dump() != written.Dump())
        Fuzzing::Fail("A converted reply changes when read back:\n" + written.Dump());
    return 0;
}

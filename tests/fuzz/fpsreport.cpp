// The report of the frame-rate test, whose names are those of a model's nodes: read as the test keeps it, written as
// the test writes its file, and read again from that file.

#include "engine/reflect/Codecs.h"
#include "fuzz/Fuzzing.h"
#include "morvana/render/quality/DetectHeavyObject.h"

using namespace Engine;
using namespace Morvana;

using Report = DetectHeavyObject::FpsTestData;

namespace {

Report Read(const Json& json) {
    Report report;
    Reader reader;
    ReadValue(json, report, reader);
    return report;
}

bool SameFigure(float written, float read) {
    return written == read || (std::isnan(written) && std::isnan(read));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzzing::Environment::Get();
    const std::optional<Json> json = Json::TryParse(Fuzzing::AsText(data, size));
    if (!json)
        return 0;
    const Report report = Read(*json);

    // The file is JSON that gives back every record, in its order, with its names and figures.
    const std::string file = report.ToJson().DumpIndented();
    const std::optional<Json> written = Json::TryParse(file);
    if (!written)
        Fuzzing::Fail("The frame-rate report is not JSON:\n" + file);
    const Report reread = Read(*written);
    if (reread.objectDatas.size() != report.objectDatas.size())
        Fuzzing::Fail("The frame-rate report loses records:\n" + file);
    for (size_t at = 0; at < report.objectDatas.size(); ++at) {
        const auto& was = report.objectDatas[at];
        const auto& is = reread.objectDatas[at];
        if (was.name != is.name || was.parentName != is.parentName || !SameFigure(was.fpsAverage, is.fpsAverage) ||
            !SameFigure(was.fpsMin, is.fpsMin) || !SameFigure(was.fpsMax, is.fpsMax))
            Fuzzing::Fail("A record of the frame-rate report reads back as another:\n" + file);
    }
    return 0;
}

// A table of places in comma-separated values, as a map layer takes its points of interest.

#include "morvana/map/internal/documents/Csv.h"
#include "fuzz/Fuzzing.h"
#include "morvana/map/documents/LayerItems.h"

using namespace Morvana;

// Each parsed row must survive being written and read alone; the whole text then fills a layer's
// item list in both population modes, whose results are not compared.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzzing::Environment::Get();
    const std::string_view text = Fuzzing::AsText(data, size);
    for (const Csv::Row& row : Csv::Read(text)) {
        const std::vector<Csv::Row> reread = Csv::Read(Csv::WriteRow(row, ",", "\n"));
        // A value holding a comma or line break must not split its row when written, so exactly
        // one equal row is expected.
        if (reread.size() != 1 || reread.front() != row)
            Fuzzing::Fail("A row of values changes when written and read back");
    }
    const LayerRules rules;
    for (const Population population : {Population::InOneCall, Population::OverFrames}) {
        LayerItemList items(rules, GpsBox(90, -180, -90, 180), population);
        items.AddPoiCsv(text);
    }
    return 0;
}

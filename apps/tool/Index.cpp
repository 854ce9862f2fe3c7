/*
 * Defines the `index` command, which hands DIR to WriteIndex and gives status 0 unless an
 * exception leaves it for `main` to report.
 */
#include "Command.h"
#include "morvana/plugins/MorvanaStreamingAssetsMap.h"

namespace Tool {

Command IndexCommand() {
    return {"index",
            "Write the index of the read-only data folder",
            {{"DIR", "The content that holds the StreamingAssets folder"}},
            [](const Arguments& arguments) {
                Morvana::MorvanaStreamingAssetsMap::WriteIndex(arguments.at("DIR"));
                return 0;
            }};
}

} // namespace Tool

/*
 * Defines the `pack` command, which passes both paths to PackBundle and gives status 0 unless an
 * exception ends it.
 */
#include "Command.h"
#include "engine/assets/Archive.h"

namespace Tool {

Command PackCommand() {
    return {"pack",
            "Make a content bundle of a folder",
            {{"DIR", "A product's content"}, {"FILE", "The bundle to write"}},
            [](const Arguments& arguments) {
                Engine::PackBundle(arguments.at("DIR"), arguments.at("FILE"));
                return 0;
            }};
}

} // namespace Tool

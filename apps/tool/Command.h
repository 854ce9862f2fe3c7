#pragma once

#include <map>
#include <string>
#include <vector>

namespace Tool {

/// The values given for a command's parameters, by their names. A flag that was given has the empty text.
using Arguments = std::map<std::string, std::string>;

/// One of the authors' commands. Its `run` gives the exit status; whatever it throws is printed as the error.
struct Command {
    struct Parameter {
        enum Kind { Required, Optional, Flag };

        /// "DIR" for a positional one, "--name" for an option.
        std::string name;
        std::string help;
        Kind kind = Required;
    };

    std::string name;
    std::string help;
    std::vector<Parameter> parameters;
    int (*run)(const Arguments& arguments);
};

Command CallCommand();
Command CheckCommand();
Command IndexCommand();
Command NewCommand();
Command OverpassCommand();
Command PackCommand();
Command RenameCommand();
Command WireCommand();
Command ServeCommand();

} // namespace Tool

#include "morvana/toolbox/internal/io/MorvanaJsonPath.h"

#include "engine/base/text/Text.h"

using namespace Engine;

namespace Morvana {

const Json& MorvanaJsonPath::Path(const Json& json, std::string_view path, std::string_view delimiter) {
    const std::size_t cut = delimiter.empty() ? std::string_view::npos : path.find(delimiter);
    if (json.IsNull() || cut == std::string_view::npos)
        return json[path];

    const std::string_view step = path.substr(0, cut);
    const std::optional<int> position = Culture::Invariant().ParseInt(step);
    return Path(position ? json[std::size_t(*position)] : json[step], path.substr(cut + delimiter.size()), delimiter);
}

} // namespace Morvana

#pragma once

#include "morvana/map/osm/Osm.h"

#include <stdexcept>
#include <string_view>

namespace Morvana {

/// A reply that holds no data set, or only part of one.
struct OverpassReplyError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Reads what an Overpass service answers, as XML (`<osm>`) or in its JSON form (`"elements"`), or a data set that is
/// in the JSON form of `Osm` already, into a data set that keeps every element. Elements of other kinds (areas,
/// counts) are left out with a warning. Throws `OverpassReplyError` for a text that is none of these, for a service's
/// error page, for a reply whose remark reports an error, since its data were cut short, and for XML whose texts are
/// not UTF-8; `JsonError` for a bad identifier.
Osm ReadOverpassReply(std::string_view text);

} // namespace Morvana

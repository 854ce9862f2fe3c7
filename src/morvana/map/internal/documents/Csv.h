#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Morvana::Csv {

using Row = std::vector<std::string>;

/// Reads comma-separated rows with quoted fields. Empty lines and a byte-order mark are passed over.
std::vector<Row> Read(std::string_view text);

/// Puts every field in quotes, and doubles the quotes inside it.
std::string WriteRow(const Row& fields, std::string_view delimiter, std::string_view newline);

} // namespace Morvana::Csv

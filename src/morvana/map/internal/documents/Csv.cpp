/*
 * Reads CSV through libcsv, whose callbacks fill a vector of rows, and writes rows with quoted
 * fields. While parsing, the last row in the vector is the one being filled, so there must always
 * be one.
 */
#include "morvana/map/internal/documents/Csv.h"

#include "engine/base/ScopeGuard.h"
#include "engine/base/text/Text.h"

#include <csv.h>

namespace Morvana::Csv {

using namespace Engine;

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

void AddField(void* field, size_t length, void* rows) {
    static_cast<std::vector<Row>*>(rows)->back().emplace_back(
        std::string_view(static_cast<const char*>(field), length));
}

void EndRow(int, void* rows) {
    static_cast<std::vector<Row>*>(rows)->emplace_back();
}

} // namespace

std::vector<Row> Read(std::string_view text) {
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    csv_parser parser;
    csv_init(&parser, 0);
    const ScopeGuard release([&] { csv_free(&parser); });
    // Starts with an open row for AddField to append to.
    std::vector<Row> rows(1);
    csv_parse(&parser, text.data(), text.size(), AddField, EndRow, &rows);
    // Ends a last line that has no newline: in "a,b\nc,d" the field "d" arrives only here.
    csv_fini(&parser, AddField, EndRow, &rows);
    // Drops the row that was opened in advance and not filled.
    rows.pop_back();
    return rows;
}

std::string WriteRow(const Row& fields, std::string_view delimiter, std::string_view newline) {
    Row quoted;
    for (const std::string& field : fields)
        quoted.push_back('"' + Text::Replace(field, "\"", "\"\"") + '"');
    return Text::Join(quoted, delimiter).append(newline);
}

} // namespace Morvana::Csv

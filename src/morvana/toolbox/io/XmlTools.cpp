#include "morvana/toolbox/io/XmlTools.h"

#include <pugixml.hpp>

#include <sstream>

namespace Morvana {

std::string XmlDocument::Write(const std::string& root, const Mapping& map, XmlLayout layout) {
    pugi::xml_document document;
    XmlMapper mapper(document.append_child(root.c_str()).internal_object(), XmlMapper::Direction::Write);
    map(mapper);

    std::ostringstream text;
    text << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
    const unsigned indentation = layout == XmlLayout::Indented ? pugi::format_indent : pugi::format_indent_attributes;
    document.save(text, "  ", indentation | pugi::format_no_declaration, pugi::encoding_utf8);
    return text.str();
}

void XmlDocument::Read(std::string_view text, const std::string& root, const Mapping& map) {
    const bool isUtf16 = text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF");
    pugi::xml_document document;
    const pugi::xml_parse_result result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single,
                             isUtf16 ? pugi::encoding_auto : pugi::encoding_utf8);
    if (!result)
        throw XmlError(fmt::format("{} at byte {}", result.description(), result.offset));

    const pugi::xml_node element = document.document_element();
    if (element.name() != root)
        throw XmlError(fmt::format("The root element is <{}>, not <{}>", element.name(), root));
    XmlMapper mapper(element.internal_object(), XmlMapper::Direction::Read);
    map(mapper);
}

} // namespace Morvana

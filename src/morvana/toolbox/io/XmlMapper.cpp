#include "morvana/toolbox/io/XmlMapper.h"

#include "engine/base/text/Text.h"

#include <pugixml.hpp>

using namespace Engine;

namespace Morvana {

namespace {

pugi::xml_node Node(void* element) {
    return pugi::xml_node(static_cast<pugi::xml_node_struct*>(element));
}

template <class T>
T Require(std::optional<T> value, const std::string& text, std::string_view kind) {
    if (!value)
        throw XmlError(fmt::format("'{}' is not {}", text, kind));
    return *value;
}

} // namespace

namespace XmlValue {

std::string Format(const std::string& value) {
    return value;
}

std::string Format(bool value) {
    return value ? "true" : "false";
}

std::string Format(int value) {
    return std::to_string(value);
}

std::string Format(std::int64_t value) {
    return std::to_string(value);
}

std::string Format(UtcTime value) {
    return FormatIsoTime(value);
}

void Parse(const std::string& text, std::string& value) {
    value = text;
}

void Parse(const std::string& text, bool& value) {
    const std::string word = Text::Trim(text);
    value = word == "1" || (word != "0" && Require(Text::ParseBool(word), text, "true or false"));
}

void Parse(const std::string& text, int& value) {
    value = Require(Culture::Invariant().ParseInt(text), text, "a 32-bit integer");
}

void Parse(const std::string& text, std::int64_t& value) {
    value = Require(Culture::Invariant().ParseInt64(text), text, "a 64-bit integer");
}

void Parse(const std::string& text, UtcTime& value) {
    value = Require(ParseIsoTime(Text::Trim(text)), text, "a date and time");
}

} // namespace XmlValue

const char* XmlMapper::ReadAttribute(const char* name) const {
    const pugi::xml_attribute attribute = Node(mElement).attribute(name);
    return attribute ? attribute.value() : nullptr;
}

std::string XmlMapper::ReadText() const {
    std::string text;
    for (const pugi::xml_node piece : Node(mElement).children())
        text += piece.value();
    return text;
}

std::vector<XmlMapper> XmlMapper::Children(const char* name) const {
    std::vector<XmlMapper> children;
    for (const pugi::xml_node child : Node(mElement).children(name))
        children.emplace_back(child.internal_object(), mDirection);
    return children;
}

void XmlMapper::WriteAttribute(const char* name, const std::string& text) {
    Node(mElement).append_attribute(name).set_value(text.c_str());
}

void XmlMapper::WriteText(const std::string& text) {
    Node(mElement).text().set(text.c_str());
}

XmlMapper XmlMapper::AddChild(const char* name) {
    return {Node(mElement).append_child(name).internal_object(), mDirection};
}

} // namespace Morvana

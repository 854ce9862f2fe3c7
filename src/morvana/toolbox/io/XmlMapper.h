#pragma once

#include "engine/base/UtcTime.h"

#include <algorithm>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

namespace Morvana {

class XmlMapper;

struct XmlError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A record says once how it maps to its element, for reading and for writing:
///
///     void MapXml(XmlMapper& xml) { xml.Attribute("id", id).Element("Titles", title).Elements("Assets", assets); }
template <class T>
concept XmlRecord = requires(T record, XmlMapper& xml) { record.MapXml(xml); };

/// Values as XML texts. `Parse` throws `XmlError` for a text that does not fit.
namespace XmlValue {

std::string Format(const std::string& value);
std::string Format(bool value);
std::string Format(int value);
std::string Format(std::int64_t value);
std::string Format(Engine::UtcTime value);

void Parse(const std::string& text, std::string& value);
void Parse(const std::string& text, bool& value);
void Parse(const std::string& text, int& value);
void Parse(const std::string& text, std::int64_t& value);
void Parse(const std::string& text, Engine::UtcTime& value);

/// An enumeration numbered from 0 goes by the names that a function `XmlNames(value)` beside it lists.
template <class T>
concept Enumeration = std::is_enum_v<T>;

std::string Format(Enumeration auto value) {
    return std::string(XmlNames(value).at(std::size_t(value)));
}

template <Enumeration T>
void Parse(const std::string& text, T& value) {
    const auto names = XmlNames(value);
    const auto name = std::ranges::find(names, text);
    if (name == names.end())
        throw XmlError("'" + text + "' is not a known name");
    value = T(name - names.begin());
}

} // namespace XmlValue

/// Carries members between a record and its element, in one direction. Reading ignores what it does not know and
/// leaves alone what is missing; writing leaves out an empty `std::optional`.
class XmlMapper {
public:
    enum class Direction { Read, Write };

    /// `element` is the XML library's node.
    XmlMapper(void* element, Direction direction) : mElement(element), mDirection(direction) {}

    template <class T>
    XmlMapper& Attribute(const char* name, T& value) {
        if (IsReading()) {
            if (const char* text = ReadAttribute(name))
                XmlValue::Parse(text, Made(value));
        } else if (IsPresent(value)) {
            WriteAttribute(name, XmlValue::Format(Made(value)));
        }
        return *this;
    }

    /// A child element that holds a value or a record.
    template <class T>
    XmlMapper& Element(const char* name, T& value) {
        if (IsReading()) {
            if (std::vector<XmlMapper> children = Children(name); !children.empty())
                children.front().Content(Made(value));
        } else if (IsPresent(value)) {
            AddChild(name).Content(Made(value));
        }
        return *this;
    }

    /// One child element per item, with no wrapper.
    template <class T>
    XmlMapper& Elements(const char* name, std::vector<T>& items) {
        if (IsReading()) {
            items.clear();
            for (XmlMapper& child : Children(name))
                child.Content(Made(items.emplace_back()));
        } else {
            for (T& item : items)
                Element(name, item);
        }
        return *this;
    }

    /// The same inside a wrapper element.
    template <class T>
    XmlMapper& List(const char* wrapper, const char* name, std::vector<T>& items) {
        if (!IsReading())
            AddChild(wrapper).Elements(name, items);
        else if (std::vector<XmlMapper> wrappers = Children(wrapper); !wrappers.empty())
            wrappers.front().Elements(name, items);
        return *this;
    }

private:
    template <class T>
    void Content(T& value) {
        if constexpr (XmlRecord<T>)
            value.MapXml(*this);
        else if (IsReading())
            XmlValue::Parse(ReadText(), value);
        else
            WriteText(XmlValue::Format(value));
    }

    // A member may hold its value directly, optionally or through a shared pointer.
    template <class T>
    static bool IsPresent(const T& member) {
        if constexpr (requires { *member; })
            return bool(member);
        else
            return true;
    }

    template <class T>
    static T& Made(T& member) {
        return member;
    }
    template <class T>
    static T& Made(std::optional<T>& member) {
        return member ? *member : member.emplace();
    }
    template <class T>
    static T& Made(std::shared_ptr<T>& member) {
        return member ? *member : *(member = std::make_shared<T>());
    }

    bool IsReading() const { return mDirection == Direction::Read; }
    const char* ReadAttribute(const char* name) const;
    std::string ReadText() const;
    std::vector<XmlMapper> Children(const char* name) const;
    void WriteAttribute(const char* name, const std::string& text);
    void WriteText(const std::string& text);
    XmlMapper AddChild(const char* name);

    void* mElement;
    Direction mDirection;
};

} // namespace Morvana

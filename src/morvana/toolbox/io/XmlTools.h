#pragma once

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "morvana/toolbox/io/XmlMapper.h"

#include <istream>
#include <iterator>
#include <ostream>

namespace Morvana {

enum class XmlLayout { Indented, AttributePerLine };

namespace XmlDocument {

using Mapping = std::function<void(XmlMapper&)>;

std::string Write(const std::string& root, const Mapping& map, XmlLayout layout);
/// Throws `XmlError`. The text is UTF-8 unless a byte-order mark says otherwise; declared entities are not expanded.
void Read(std::string_view text, const std::string& root, const Mapping& map);

} // namespace XmlDocument

/// Whole records to and from XML documents. The root element is named by the record's `kXmlName`, else by its class.
/// A document that cannot be read is logged and gives nothing; file errors are thrown.
template <XmlLayout kLayout>
class XmlSerializer {
public:
    /// A reference of which only the id is stored.
    template <class T>
    struct SRef {
        static constexpr const char* kXmlName = "SRef";

        T objectRef{};
        int id = -1;

        void MapXml(XmlMapper& xml) { xml.Attribute("id", id); }
    };

    template <XmlRecord T>
    static std::string Serialize(const T& data) {
        // One mapping serves both directions; writing changes nothing.
        return XmlDocument::Write(
            RootName<T>(), [&](XmlMapper& xml) { const_cast<T&>(data).MapXml(xml); }, kLayout);
    }

    static void Serialize(const XmlRecord auto& data, std::ostream& stream) {
        if (!(stream << Serialize(data) << std::flush))
            throw Engine::FileError("Cannot write XML to the stream");
    }

    /// After a failure the file is as it was.
    static void Serialize(const XmlRecord auto& data, const std::string& filePath) {
        Engine::Files::Write(filePath, Serialize(data));
    }

    template <XmlRecord T>
    static std::optional<T> Deserialize(std::istream& stream) {
        return Read<T>(std::string(std::istreambuf_iterator<char>(stream), {}), Engine::Log::Level::Info);
    }

    template <XmlRecord T>
    static std::optional<T> DeserializeString(std::string_view xmlString) {
        return Read<T>(xmlString, Engine::Log::Level::Error);
    }

    template <XmlRecord T>
    static std::optional<T> DeserializeFile(const std::string& filePath) {
        return DeserializeString<T>(Engine::Files::ReadText(filePath));
    }

private:
    template <class T>
    static std::string RootName() {
        if constexpr (requires { T::kXmlName; })
            return T::kXmlName;
        else
            return Engine::ShortTypeName(typeid(T));
    }

    template <class T>
    static std::optional<T> Read(std::string_view text, Engine::Log::Level headlineLevel) {
        try {
            T record;
            XmlDocument::Read(text, RootName<T>(), [&](XmlMapper& xml) { record.MapXml(xml); });
            return record;
        } catch (const XmlError& error) {
            Engine::Log::Write(headlineLevel,
                               "Error can't deserialized object of type " + Engine::ShortTypeName(typeid(T)));
            Engine::Log::Error("{}", error.what());
            return std::nullopt;
        }
    }
};

using XmlTools = XmlSerializer<XmlLayout::Indented>;
using DataContractTools = XmlSerializer<XmlLayout::AttributePerLine>;

} // namespace Morvana

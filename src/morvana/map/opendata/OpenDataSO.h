#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "morvana/map/opendata/OpenData.h"

namespace Morvana {

/// Turns one entry of an open-data file into a record.
class AOpenDataConverterSO : public Engine::Asset {
public:
    virtual OpenData Convert(const Engine::Json& node) const = 0;
};

/// Picks a record's values out of its entry by key paths, such as "geometry.coordinates" or "fields.0.name".
class JsonOpenDataConverter : public AOpenDataConverterSO {
public:
    struct JsonOpenDataPayload {
        /// The key of the payload to make.
        std::string name;
        /// The path to its value.
        std::string key;

        static void Describe(Engine::Type<JsonOpenDataPayload>& type);
    };

    std::string keySeparator = ".";
    std::string nameKey;
    std::string latKey;
    std::string lonKey;
    std::vector<JsonOpenDataPayload> payloads;

    OpenData Convert(const Engine::Json& node) const override;
    /// An array that is reached by name comes as its JSON text. The default stands in for a missing first step only.
    std::string GetJsonValue(const Engine::Json& node, std::string_view key,
                             const std::string& defaultValue = "") const;

    static void Describe(Engine::Type<JsonOpenDataConverter>& type);
};

/// Open-data files and the records made from them, which the area and path overlays draw.
class OpenDataSO : public Engine::Asset {
public:
    std::vector<Engine::Shared<Engine::TextAsset>> IN;
    Engine::Shared<AOpenDataConverterSO> converter;
    std::vector<OpenData> datas;

    /// Remakes the records. A file that is not JSON throws, and leaves those of the files before it.
    void Convert();
    /// Appends each record whose name the list does not hold yet.
    void AppendNewNames(std::vector<OpenData>& list) const;

    static void Describe(Engine::Type<OpenDataSO>& type);
};

/// The base for components that give open data a meaning.
class AOpenDataInterpreter : public Engine::Component {
protected:
    AOpenDataInterpreter() = default;
};

} // namespace Morvana

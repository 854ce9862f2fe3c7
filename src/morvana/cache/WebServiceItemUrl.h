#pragma once

#include "engine/net/WebRequest.h"
#include "morvana/toolbox/io/XmlMapper.h"

namespace Morvana {

/// One parameter of a request to a web service.
struct WebServiceItemUrlField {
    std::string mFieldName;
    std::string mFieldValue;

    bool operator==(const WebServiceItemUrlField&) const = default;
    bool IsEqual(const WebServiceItemUrlField& other) const { return *this == other; }
    /// As in a query.
    std::string ConvertToString() const;

    void MapXml(XmlMapper& xml) { xml.Attribute("fieldName", mFieldName).Attribute("fieldValue", mFieldValue); }
};

/// The address of a web service together with the parameters of a request.
struct WebServiceItemUrl {
    /// What the log shows in place of an address, whose parameters may be secret.
    static constexpr const char* kLoggedName = "VornTools.WebServiceTools.WebServiceItemUrl";

    std::string mUrl;
    std::vector<WebServiceItemUrlField> mUrlParameters;

    /// The order of the parameters does not matter.
    bool IsEqual(const WebServiceItemUrl& other) const;
    /// With the parameters as its query.
    std::string ConvertToString() const;
    std::vector<Engine::WebField> GetForm() const;
    /// With each value replaced by its SHA-256 digest, as the cache's index holds it.
    WebServiceItemUrl Digested() const;

    void MapXml(XmlMapper& xml) { xml.Attribute("url", mUrl).Elements("parameters", mUrlParameters); }
};

} // namespace Morvana

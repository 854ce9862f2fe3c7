#pragma once

#include "morvana/data/AMorvanaData.h"

namespace Morvana {

/// One node of the tree of variable paths.
struct TreeData {
    std::string name;
    std::string path;
    /// The number of segments in `path`.
    int depth = 0;

    static void Describe(Engine::Type<TreeData>& type);
};

/// The catalogue of an application's variables, each under a path such as "UI/Menu/Visible".
class SerializableBindingData : public Engine::Asset {
public:
    struct Binding {
        std::string path;
        Engine::Shared<AMorvanaData> data;

        static void Describe(Engine::Type<Binding>& type);
    };

    std::vector<Binding> data;
    std::vector<TreeData> treeDatas;
    std::vector<const Engine::TypeInfo*> typesAvailable;

    /// Those whose variable is of exactly that class and whose path starts with, or is, `path`. No class, or an
    /// empty path, matches any.
    std::vector<Binding> FilterBinding(const Engine::TypeInfo* type, std::string_view path = "",
                                       bool exactlyTheSame = false) const;
    /// By the variable's own name.
    Engine::Shared<AMorvanaData> GetData(std::string_view name) const;

    void RefreshTreeData();
    void RefreshAvailableTypes();

    static void Describe(Engine::Type<SerializableBindingData>& type);
};

} // namespace Morvana

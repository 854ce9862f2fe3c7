#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// A type's name as the source has it, with its namespaces.
std::string FullTypeName(const std::type_info& type);

/// The same without the namespaces and classes around it.
std::string ShortTypeName(const std::type_info& type);

} // namespace Engine

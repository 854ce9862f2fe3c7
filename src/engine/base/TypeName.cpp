/*
 * Turns the compiler's encoded type names into readable ones.
 */
#include "engine/base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine {

std::string FullTypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence free; on failure it gives null, and the encoded
    // name serves.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      &std::free);
    return name ? name.get() : type.name();
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    std::size_t start = 0;
    int depth = 0;
    // Colons inside angle brackets don't count: A::B<C::D> gives B<C::D>.
    for (std::size_t i = 0; i < name.size(); ++i) {
        depth += (name[i] == '<') - (name[i] == '>');
        if (depth == 0 && name[i] == ':')
            start = i + 1;
    }
    return name.substr(start);
}

} // namespace Engine

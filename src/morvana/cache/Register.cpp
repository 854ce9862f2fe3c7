/*
 * Registers the common base factory and the two factories derived from it with the engine in one
 * call.
 */
#include "morvana/cache/Register.h"

#include "morvana/cache/CacheFactory.h"
#include "morvana/cache/DownloadCacheFactory.h"
#include "morvana/cache/WebServiceCacheFactory.h"

using namespace Engine;

namespace Morvana {

void RegisterCache() {
    RegisterTypes<CacheFactory, DownloadCacheFactory, WebServiceCacheFactory>();
}

} // namespace Morvana

/*
 * Finds or makes the one manager of a class and caches it in that class's slot. A request tries
 * the cached instance, then the loaded scenes and then, when allowed, a new object in the
 * persistent scene; each success leaves the slot filled for the next call.
 */
#include "morvana/toolbox/SingletonTemplate.h"

#include "engine/scene/Scene.h"

using namespace Engine;

namespace Morvana {

Component* SingletonBase::Resolve(Slot& slot, const TypeInfo& type, bool creates) {
    // This check comes before the cached instance, so even a live one is withheld while the flag
    // is set.
    if (slot.applicationIsQuitting) {
        Log::Warning("[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning "
                     "null.",
                     type.Name());
        return nullptr;
    }
    if (slot.instance)
        return slot.instance.Get();

    std::vector<SingletonBase*> found = Scenes::FindAll<SingletonBase>();
    // The search covers managers of every class, so those that are not of the requested type are
    // dropped.
    std::erase_if(found, [&](const SingletonBase* manager) { return !manager->GetType().IsA(type); });
    if (found.size() > 1)
        Log::Error("[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopenning "
                   "the scene might fix it.");
    if (!found.empty()) {
        slot.instance = found.front();
        return found.front();
    }
    if (!creates)
        return nullptr;

    Object& host = Object::Create("(singleton) " + type.Name(), &Scenes::Persistent().Top());
    host.Add(type, [&](Component& manager) { slot.instance = manager; });
    Log::Info("[Singleton] An instance of {} is needed in the scene, so '{}' was created to survive scene loads.",
              type.Name(), host.Name());
    return slot.instance.Get();
}

void SingletonBase::Describe(Type<SingletonBase>& type) {
    type.Setting("dontDestroyOnSceneChange", &SingletonBase::dontDestroyOnSceneChange);
}

} // namespace Morvana

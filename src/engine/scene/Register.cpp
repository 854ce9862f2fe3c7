/*
 * Registers objects and components with reflection, and the importer that makes templates from
 * ".json" files.
 */
#include "engine/scene/Register.h"

#include "engine/assets/Content.h"
#include "engine/scene/Scene.h"
#include "engine/scene/files/SceneReader.h"

namespace Engine {

void RegisterScene() {
    RegisterTypes<Object, Component>();
    AddImporter<Template>({".json"}, &SceneReader::ImportTemplate);
}

} // namespace Engine

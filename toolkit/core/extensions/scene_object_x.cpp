/*
 * Copies one component's fields onto another by passing each through its reflected write and read
 * functions.
 */
#include "toolkit/core/extensions/scene_object_x.h"

#include "engine/core/log.h"
#include "engine/reflection/codec.h"

namespace BriskTools::Core::Extensions {

Engine::Component* ComponentX::CopyFieldsOf(Engine::Component& comp, const Engine::Component& other) {
    const Engine::TypeInfo& type = comp.Type();
    // Comparing addresses asks for the very same class; a derived one is refused too, so both
    // objects have the fields walked below.
    if (&type != &other.Type()) return nullptr;
    // Accessors take an Entity's address as Entity*.
    void* to = static_cast<Engine::Entity*>(&comp);
    const void* from = static_cast<const Engine::Entity*>(&other);
    for (const Engine::FieldInfo& field : type.fields) {
        Engine::WriteContext write;
        Engine::ReadContext read;
        read.strict = false;
        if (!field.read(to, field.write(from, write), read)) Engine::Log::Error("GetCopyOf error");
    }
    return &comp;
}

}  // namespace BriskTools::Core::Extensions

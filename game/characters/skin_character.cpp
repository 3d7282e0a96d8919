/*
 * Registers the id, text and picture of a skin for reflection; the rest of the class is inline
 * accessors.
 */
#include "game/characters/skin_character.h"

#include "engine/reflection/type_builder.h"

namespace Garage {

void SkinCharacter::Describe(Engine::TypeBuilder<SkinCharacter>& type) {
    type.Name("Garage.SkinCharacter").Base<Engine::Component>();
    type.Field("_id", &SkinCharacter::_id)
        .Field("_text", &SkinCharacter::_text)
        .Field("_overview", &SkinCharacter::_overview);
}

}  // namespace Garage

#pragma once
// PaintGunTool: the paint gun in a character's hand. It comes in five looks,
// empty and one for each colour, each with its own spray; loading a colour
// shows that colour's look.
#include "engine/render/particles.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "game/flow/cars/car_data.h"
#include "toolkit/audio/audio_object.h"

namespace Garage::Tools {

class PaintGunTool final : public Engine::Component {
public:
    using EPaintType = CarData::EPaintType;

    /// One look of the gun and its spray (which may be absent).
    struct PaintGunInfo {
        static void Describe(Engine::TypeBuilder<PaintGunInfo>& type);
        Engine::Ref<Engine::SceneObject> visual;
        Engine::Ref<Engine::ParticleSystem> fx;
    };

    static void Describe(Engine::TypeBuilder<PaintGunTool>& type);

    EPaintType Color() const { return _color; }
    /// Shows or hides the whole gun, in its empty look when shown; the colour stays.
    void SetActive(bool value);
    /// Loads a colour (None empties the gun) and shows its look alone.
    void SetColor(EPaintType color);
    /// Spraying: the current look's spray and the hiss.
    void SetActivePaintFX(bool value);

    PaintGunInfo _emptyGun, _blueGun, _redGun, _yellowGun, _greenGun;
    Engine::Ref<BriskTools::AudioManager::AudioObject> _audioObject;

protected:
    void OnCreated() override;

private:
    PaintGunInfo& InfoOf(EPaintType color);
    void StopSpray();

    EPaintType _color = EPaintType::None;
    EPaintType _currentPaintGunInfo = EPaintType::None;  // the look in use, by its colour
};

}  // namespace Garage::Tools

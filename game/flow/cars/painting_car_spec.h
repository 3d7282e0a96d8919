#pragma once
// PaintingCarSpec: a car that wants a new colour. The car carries a ring of
// paint zones, trigger volumes over parts of its body, each with the panels
// that show its paint. A character in the paint gun state walking round the
// car with a loaded gun paints each zone its body enters: the body and the
// zone's panels take the gun's colour. Once every zone is painted the car is
// done. The gun's colour at the last contact decides whether the customer
// is pleased: it may differ from the colour asked for.
//
// A car that asks for no colour has nothing to do: it reports done as soon
// as it parks at a painting station.
#include <vector>

#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "game/economy/ftue/car_spline_tutorial.h"
#include "game/flow/cars/car_data.h"
#include "game/flow/cars/car_spec.h"
#include "game/flow/triggers/trigger_event.h"

namespace Garage {

class CharacterController;

class PaintingCarSpec final : public CarSpec {
public:
    using EPaintType = CarData::EPaintType;

    /// One paint zone, in the editor's order.
    struct SPaintingZone {
        static void Describe(Engine::TypeBuilder<SPaintingZone>& type);
        Engine::Ref<TriggerEvent> Trigger;
        std::vector<Engine::Ref<Engine::MeshRenderer>> OptionalMeshRenderers;
        int32_t Id = 0;
        bool IsPainted = false;
    };

    static void Describe(Engine::TypeBuilder<PaintingCarSpec>& type);

    void Init(Car& car) override;
    void OnCarParked(BaseLane& lane) override;
    void OnCarExit() override {}

    /// The colour the car's request asks for.
    EPaintType ColorPaintRequested() const;
    EPaintType ColorPaintToAvoid() const { return _colorPaintToAvoid; }
    bool IsFullPainted() const { return _isFullPainted; }
    bool IsWrongColor() const { return _isWrongColor; }
    /// The request asked for a colour (a car that asked none was done from the start).
    bool HasRequest() const { return ColorPaintRequested() != EPaintType::None; }
    int NbPaintedPart() const { return _nbPaintedPart; }
    const std::vector<SPaintingZone>& Zones() const { return _paintingZone; }
    /// The colour shown for a paint type; yellow for any type not listed.
    Engine::Color ColorOf(EPaintType color) const;

    void ActivateSplineTutorial(bool value);
    void PlaySplineTutorial(Engine::Vector3 startPosition);
    /// Shows the zones' panels in their undercoat, the look of a car waiting for paint.
    void ShowPaintPanels();

    void OnPaintTriggerPartEnter(Engine::Collider& collider, TriggerEvent& trigger);
    void StartMaskPainter(CharacterController& character, EPaintType color);
    void UpdateMeshesColorPaint(EPaintType color);
    void FinalPaintedTexture();

    // Settings.
    EPaintType _colorPaintToAvoid = EPaintType::None;
    std::vector<SPaintingZone> _paintingZone;
    Engine::Ref<Engine::Texture> _colorMask;
    std::string _colorMaskName = "_ColorMask";
    std::string _colorPainterName = "_BaseMap_color";
    Engine::Color _blueColor{0, 0, 1, 1};
    Engine::Color _redColor{1, 0, 0, 1};
    Engine::Color _greenColor{0, 1, 0, 1};
    Engine::Color _yellowColor{1, 235.0f / 255, 4.0f / 255, 1};
    Engine::Ref<Engine::Texture> _defaultMaskController;
    Engine::Color _cleanColor{1, 1, 1, 1};
    Engine::Ref<CarSplineTutorial> _paintTutorial;
    /// Played on each zone as it takes its paint.
    Engine::Ref<Engine::ParticleSystem> _paintFX;

private:
    void ListenToZones();

    int32_t _nbPaintedPart = 0;
    bool _isFullPainted = true;
    bool _isWrongColor = false;
    bool _listening = false;
};

}  // namespace Garage

#pragma once
// Car: one customer car in play. It carries its own copy of a request, one
// requirement component per service its model can ask for, a speech bubble,
// its sounds, and the events through which stations, lanes, benches and
// characters follow it.
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/painting.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"
#include "engine/scheduling/event.h"
#include "engine/scheduling/routine.h"
#include "engine/spline/spline.h"
#include "game/flow/cars/car_data.h"
#include "game/flow/cars/car_spec.h"
#include "toolkit/audio/audio_object.h"

namespace Garage {

class BaseLane;
class BaseStation;
class CarSplineController;
class CarZone;

class Car final : public Engine::Component {
public:
    enum class CarModel { Model1 = 0, Model2 = 1, Model3 = 2, Model4 = 3, ModelVIP = 4 };
    enum class BubbleRequest {
        FuelRed = 0,
        FuelGreen = 1,
        FuelYellow = 2,
        PaintBlue = 3,
        PaintGreen = 4,
        PaintRed = 5,
        PaintYellow = 6
    };
    enum class BubbleFeedback { Happy = 0, Ok = 1, Angry = 2, Waiting = 3 };

    /// The bubble above the car and the icons that can show inside it.
    struct SBubble {
        static void Describe(Engine::TypeBuilder<SBubble>& type);
        Engine::Ref<Engine::ParticleSystem> _mainBubble;
        Engine::Ref<Engine::ParticleSystem> _emojiWin, _emojiOk, _emojiLose, _emojiWaiting;
        Engine::Ref<Engine::ParticleSystem> _redFuel, _yellowFuel, _greenFuel;
        Engine::Ref<Engine::ParticleSystem> _bluePaint, _greenPaint, _redPaint, _yellowPaint;
    };

    static void Describe(Engine::TypeBuilder<Car>& type);

    /// Gives the car its own copy of a request and sets up its requirements.
    void SetData(const CarData& carDataRef);
    template <class T>
    T* TryGetCarSpec() {
        for (CarSpec* s : Specs())
            if (auto* t = dynamic_cast<T*>(s)) return t;
        return nullptr;
    }
    std::vector<CarSpec*> Specs();

    CarData* Data() const { return _data.Get(); }
    Engine::BoxCollider* GetCollider() const { return _collider.Get(); }
    Engine::MeshRenderer* BodyMeshRenderer() const { return _bodyMeshRenderer.Get(); }
    std::vector<Engine::MeshRenderer*> OtherMeshRenderers() const;
    Engine::Spline* PlayerSpline() const { return _playerSpline.Get(); }
    Engine::Transform* MoneySpawnTarget() const { return _moneySpawnTarget.Get(); }
    /// Where a character stands to fill the tank: the first fuel requirement's point, or none.
    Engine::Transform* FuelTank();
    CarSplineController* SplineController();
    Engine::PaintableTexture* GetPaintableTexture();

    /// The collider's depth times its object's local depth scale.
    float Length() const;
    float ExitStandDelay() const { return _actualDelay; }
    float WashDuration() const;
    void SetStartWash(float time) { _startWashTime = time; }
    /// The point of the walking path nearest to position.
    Engine::Vector3 GetNearestPosition(const Engine::Vector3& position) const;

    bool IsMoving() const { return _isMoving; }
    /// Plays the start sound and then the driving loop, or the stop sound.
    void SetIsMoving(bool value);

    /// Parked at a lane's stand: the station's exit delay applies.
    void Parked(BaseLane& lane);
    /// Every requirement reports its changes here.
    void DataUpdatedByCarSpec(bool carSpecIsDone, bool withFX);
    template <class C>
    void AddDataUpdatedListener(C* owner, void (C::*method)(Car&)) {
        _dataUpdatedEvent.Add(owner, method);
    }
    template <class C>
    void RemoveDataUpdatedListener(C* owner, void (C::*method)(Car&)) {
        _dataUpdatedEvent.Remove(owner, method);
    }
    /// Leaves once the exit delay plus additionalDelay has passed and no
    /// requirement is in use; then calls back.
    void ExitStand(float additionalDelay, Engine::Callback<> callback);

    void DisplayBubble(BubbleRequest request);
    void DisplayBubbleRequest(CarData::EFuelType fuel);
    void DisplayBubbleRequest(CarData::EPaintType paint);
    /// The car's own request for that station's service; nothing at another station.
    void DisplayBubbleRequest(BaseStation* station);
    void DisplayBubbleReaction(BubbleFeedback feedback);
    void PlayWaitingSound();
    void HideBubble();

    /// Shows a finished body: the paint mask becomes texture tinted color.
    void ClearMaskController(Engine::Texture* texture, const Engine::Color& color);
    void DisableCollider();

    CarModel ModelType = CarModel::Model1;
    Engine::Ref<CarZone> CurrentCarZone;
    Engine::Ref<BaseLane> CurrentLane;
    Engine::Event<BaseLane&> ParkedEvent;
    Engine::Event<> ExitEvent;

private:
    void OnCreated() override;
    void OnDestroyed() override;
    Engine::Routine ExitStandRoutine(float additionalDelay, Engine::Callback<> callback);
    void HideBubbleContents();
    Engine::ParticleSystem* Icon(BubbleRequest request) const;
    void PlayDrivingIfStillMoving();

    Engine::Ref<Engine::BoxCollider> _collider;
    float _exitStantDelay = 1;
    Engine::Ref<Engine::Spline> _playerSpline;
    Engine::Ref<Engine::Transform> _moneySpawnTarget;
    Engine::Ref<Engine::ParticleSystem> _readyFX;
    SBubble _bubble;
    Engine::Ref<Engine::MeshRenderer> _bodyMeshRenderer;
    std::vector<Engine::Ref<Engine::MeshRenderer>> _otherMeshRenderers;
    Engine::Ref<BriskTools::AudioManager::AudioObject> _audioObjectStarting;
    Engine::Ref<BriskTools::AudioManager::AudioObject> _audioObjectDriving;
    Engine::Ref<BriskTools::AudioManager::AudioObject> _audioObjectStopping;
    Engine::Ref<BriskTools::AudioManager::AudioObject> _audioObjectWaiting;

    Engine::Ref<CarData> _data;
    std::vector<Engine::Ref<CarSpec>> _specs;
    bool _specsFound = false;
    float _startWashTime = 0;
    bool _isMoving = false;
    float _actualDelay = 1;
    Engine::Ref<Engine::PaintableTexture> _paintableTexture;
    Engine::Ref<CarSplineController> _currentSplineController;
    Engine::Event<Car&> _dataUpdatedEvent;
};

}  // namespace Garage

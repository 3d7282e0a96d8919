#pragma once
// SkinLane: one look of a lane: its walls and floor, the entrance that fades
// while the player stands on the lane, the revenue and station-name panels,
// the side walls that sink as neighbouring lanes open, and the exit door.
#include <string>

#include "engine/canvas/text.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/flow/lanes/skins/lane_exit.h"
#include "game/flow/lanes/skins/movable_wall.h"

namespace Garage {

class SkinLane final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SkinLane>& type);

    int Id() const { return _id; }
    int Level() const { return _level; }
    void SetLevel(int level);
    Engine::Sprite* Overview() const { return _overview.Get(); }

    void SetActive(bool value) { GetObject().SetActive(value); }
    /// The revenue panel reads the amount, rounded half to even, then "$".
    void SetRevenue(float value);
    void SetLaneName(const std::string& name);
    void SetActiveTopWall(bool value, bool withAnim, Engine::Callback<> callback);
    void SetActiveBottomWall(bool value, bool withAnim, Engine::Callback<> callback);
    void SetActiveExitWall(bool value, bool withAnim, Engine::Callback<> callback);
    void SetExitTriggerEvent(TriggerEvent* trigger);
    /// Opens a standing exit door for a car and closes it 2 s later (unscaled).
    void TryToOpenExitDoor();
    /// Fades the entrance and the name panel out (true) or back in (false).
    void SetActiveEnterAlpha(bool activeAlpha);
    LaneExit* ExitWall() const { return _exitWall.Get(); }
    MovableWall* TopWall() const { return _topWall.Get(); }
    MovableWall* BottomWall() const { return _bottomWall.Get(); }

    std::string Info;

private:
    void OnCreated() override;
    void WriteInfo();
    void CloseExitDoor();
    Engine::Material* EnterAlphaMaterial();

    int _id = 0;
    int _level = 0;
    Engine::Ref<Engine::Sprite> _overview;
    Engine::Ref<Engine::SceneObject> _enter;
    Engine::Ref<Engine::SceneObject> _enterAlpha;
    float _enterMinAlpha = 0.25f;
    float _enterAlphaDuration = 0.4f;
    Engine::Ref<Engine::Text> _stationName;
    Engine::Ref<Engine::Text> _revenuePannel;
    Engine::Ref<MovableWall> _topWall;
    Engine::Ref<MovableWall> _bottomWall;
    Engine::Ref<LaneExit> _exitWall;
    Engine::Ref<Engine::MeshRenderer> _enterTransparentMeshRenderer;
    Engine::Color _initialStationNameColor = Engine::Color::White();
    Engine::Color _enterAlphaColor = Engine::Color::White();
    Engine::Color _enterTextAlphaColor = Engine::Color::White();
    Engine::TweenHandle _tweenAlpha;
    Engine::TweenHandle _tweenText;
};

}  // namespace Garage

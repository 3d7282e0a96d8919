// The visible model turns toward a state's wanted direction and back home
// the short way, keeping only its turn about the vertical.
#include "game/characters/states/base_state.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "tests/game/characters/character_fixture.h"
#include "toolkit/characters/character_animator.h"

namespace Tests {

/// A tool state that looks where it is told.
class LookingState final : public Garage::CharacterStates::BaseState {
public:
    static void Describe(Engine::TypeBuilder<LookingState>& type) {
        type.Name("Tests.LookingState").Base<Garage::CharacterStates::BaseState>();
    }
    void LookAlong(Engine::Vector3 direction) { _visualCharacterDirection = direction; }
};

}  // namespace Tests

namespace {

struct ModelTurnTest : GameTests::CharacterFixture {
    Garage::CharacterController& hero = Make<Garage::CharacterController, Tests::LookingState>("Hero", {0, 0, 0});
    Engine::Transform& model = Engine::SceneObject::Create("Model", &hero.GetTransform()).GetTransform();
    Tests::LookingState* state = hero.GetState<Tests::LookingState>();

    ModelTurnTest() {
        model.GetObject().AddComponent<Engine::Animator>();
        model.GetObject().AddComponent<BriskTools::CharacterController::Scripts::Runtime::CharacterAnimator>();
        Frame();
    }
    float Yaw() const { return Engine::Maths::DeltaAngle(0, model.LocalEulerAngles().y); }
};

TEST_F(ModelTurnTest, TheModelFollowsTheWantedDirectionUprightAndReturnsTheShortWay) {
    state->LookAlong({1, 0, 0});
    model.SetLocalEulerAngles({0, 0, 12});  // a lean that must not survive
    Frame(60);
    EXPECT_NEAR(Yaw(), 90, 1);
    EXPECT_NEAR(model.LocalEulerAngles().z, 0, 1e-3f);

    // From 300 degrees home is 60 degrees away, up through 330, not down through 180.
    state->LookAlong({0, 0, 0});
    model.SetLocalEulerAngles({0, 300, 0});
    Frame();
    EXPECT_LT(Yaw(), 0);
    EXPECT_GT(Yaw(), -60);
    Frame(120);
    EXPECT_NEAR(Yaw(), 0, 0.5f);
}

}  // namespace

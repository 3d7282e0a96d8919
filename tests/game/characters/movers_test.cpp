// Walking: the player's capsule turns toward the stick and walks the way it
// faces; an empty-handed state stops at zero input or near its target.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/characters/character_fixture.h"

namespace {

using Garage::CharacterController;

struct WalkTest : GameTests::CharacterFixture {
    /// Hands the stick's input to the character's machine for n frames.
    void Hold(CharacterController& c, Engine::Vector2 input, int frames) {
        for (int i = 0; i < frames; ++i) {
            MachineOf(c).UpdateInput(input);
            Frame();
        }
    }
};

TEST_F(WalkTest, HalfATiltWalksAtHalfSpeed) {
    auto& hero = Make<CharacterController>("Hero", {0, 0, 0});
    hero._speed = 4;
    Frame(2);
    Hold(hero, {0, 0.5f}, 61);  // the first frame only latches the input
    EXPECT_NEAR(Where(hero).z, 2, 0.1f);
    EXPECT_NEAR(Where(hero).x, 0, 1e-4f);
}

TEST_F(WalkTest, ATurnBackTakesItsTimeWhileItKeepsWalking) {
    auto& hero = Make<CharacterController>("Hero", {0, 0, 0});
    hero._speed = 4;
    hero._turnSpeed = Engine::Maths::Pi;
    Frame(2);
    Hold(hero, {0, 1}, 10);
    const float ahead = Where(hero).z;
    Hold(hero, {0, -1}, 31);  // half a second of turning
    const Engine::Vector3 facing = hero.GetTransform().Forward();
    EXPECT_NEAR(std::abs(facing.x), 1, 0.05f) << "side on, halfway round";
    EXPECT_GT(Where(hero).z, ahead) << "still going forward while it turns";
    Hold(hero, {0, -1}, 31);
    EXPECT_NEAR(hero.GetTransform().Forward().z, -1, 0.01f);
    // Let go: it stops in the frame the zero arrives, facing where it was.
    Hold(hero, {0, -1}, 1);
    const Engine::Vector3 before = Where(hero);
    Hold(hero, {0, 0}, 2);
    EXPECT_LT(glm::distance(Where(hero), before), 0.1f);
    const Engine::Vector3 stopped = Where(hero);
    Hold(hero, {0, 0}, 10);
    EXPECT_EQ(Where(hero), stopped);
    EXPECT_NEAR(hero.GetTransform().Forward().z, -1, 0.01f);
}

TEST_F(WalkTest, FacingAHairOffTheWayBackItStillTurnsRound) {
    auto& hero = Make<CharacterController>("Hero", {0, 0, 0});
    hero._turnSpeed = Engine::Maths::Pi;
    Frame(2);
    hero.GetTransform().SetForward({0.000002f, 0, -1});
    Hold(hero, {0, 1}, 70);  // a second for the half turn
    EXPECT_GT(hero.GetTransform().Forward().z, 0.99f);
}

TEST_F(WalkTest, ACapsuleSwitchedOffNeitherTurnsNorWalks) {
    auto& hero = Make<CharacterController>("Hero", {0, 0, 0});
    Frame(2);
    hero.GetComponent<Garage::CharacterMover>()->EnableCollisions(false);
    Hold(hero, {1, 0}, 30);
    EXPECT_EQ(Where(hero), Engine::Vector3(0, 0, 0));
    EXPECT_NEAR(hero.GetTransform().Forward().z, 1, 1e-5f);
}

TEST_F(WalkTest, ATargetNearerThanTheStopDistanceIsNotWalkedTo) {
    auto& worker = Make<CharacterController>("Worker", {0, 0, 0}, true);
    auto* mover = worker.GetComponent<Garage::AIMover>();
    Frame(2);
    struct Case {
        Engine::Vector3 target;
        bool walks;
        Engine::Vector3 handed;  // what the mover is given
    };
    for (const Case& c : {Case{{0.34f, 0, 0}, false, {0, 0, 0}}, Case{{0.35f, 0, 0}, true, {0.35f, 0, 0}},
                          Case{{2, -3, 0}, true, {2, 0, 0}}}) {
        SCOPED_TRACE(c.target.x);
        worker.GetTransform().SetPosition({0, 0, 0});
        MachineOf(worker).UpdateTarget({0, 0, 0});
        Frame();
        mover->Move(Engine::Vector3(0, 0, 0));
        MachineOf(worker).UpdateTarget(c.target);
        Frame();
        EXPECT_EQ(mover->CurrentTarget(), c.handed);
    }
}

}  // namespace

/*
 * Swings one transform between its starting position and that position plus _reach, in an endless
 * timed loop of travel, hold, return and hold; Start must fix the home position and start time
 * before Update can place anything.
 */
#include "game/characters/tools/ropes/samples/rope_sample.h"

#include <algorithm>
#include <cmath>

#include "engine/reflection/type_builder.h"
#include "engine/runtime.h"
#include "engine/tween/ease.h"

void RopeSample::Describe(Engine::TypeBuilder<RopeSample>& type) {
    type.Name("RopeSample").Base<Engine::Component>();
    type.Field("_end", &RopeSample::_end)
        .Field("_reach", &RopeSample::_reach)
        .Field("_travelDuration", &RopeSample::_travelDuration)
        .Field("_holdDuration", &RopeSample::_holdDuration);
}

void RopeSample::Start() {
    if (_end) _home = _end->Position();
    _startTime = Engine::Runtime::Current().GetClock().Time();
}

void RopeSample::Update() {
    if (!_end) return;
    // The 0.01 floor keeps a zero duration from dividing by zero here and in fmod.
    const float leg = std::max(_travelDuration, 0.01f) + std::max(_holdDuration, 0.0f);
    // With both durations 1.5, leg is 3 and the loop 6: at t = 5 out is 1 - 2 / 1.5, below zero,
    // and Clamp01 turns it into the hold at home.
    const float t = std::fmod(Engine::Runtime::Current().GetClock().Time() - _startTime, 2 * leg);
    // Out, pause, back, pause.
    const float out = t < leg ? t / std::max(_travelDuration, 0.01f) : 1 - (t - leg) / std::max(_travelDuration, 0.01f);
    const float eased = Engine::Eases::Evaluate(Engine::Ease::InOutSine, Engine::Maths::Clamp01(out));
    _end->SetPosition(_home + _reach * eased);
}

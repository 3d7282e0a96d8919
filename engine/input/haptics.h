#pragma once
// Haptics: short vibration patterns. A host that can rumble gives an output;
// with none, or on a device without haptics, a pattern plays nothing.
#include "engine/runtime.h"

namespace Engine {

enum class HapticPattern {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};

class HapticsOutput {
public:
    virtual ~HapticsOutput() = default;
    virtual void Play(HapticPattern pattern) = 0;
};

/// The run's haptics output, given by the host.
class Haptics {
public:
    /// The output must outlive the run or be cleared first; null plays nothing.
    static void SetOutput(HapticsOutput* output) { Runtime::Current().GetStorage().Get<Slot>().output = output; }
    static HapticsOutput* Output() {
        Slot* slot = Runtime::Current().GetStorage().Find<Slot>();
        return slot ? slot->output : nullptr;
    }
    static void Play(HapticPattern pattern) {
        if (HapticsOutput* output = Output()) output->Play(pattern);
    }

private:
    struct Slot {
        HapticsOutput* output = nullptr;
    };
};

}  // namespace Engine

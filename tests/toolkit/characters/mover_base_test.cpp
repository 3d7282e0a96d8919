// Footsteps: one every _minSoundDelay / ratio seconds of walking, never over
// the last one, none while standing.
#include "toolkit/characters/mover_base.h"

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "tests/toolkit/toolkit_fixture.h"

namespace Tests {

// Walks a mover at a steady ratio, frame by frame, and checks the time between the starts of its
// footsteps. Walker gives access to the start time that the base class keeps to itself. Steps
// builds a sound and a walker and notes that time whenever it changes, Gaps turns the times into
// differences, and the test compares them with the expected pace.
class Walker final : public BriskTools::CharacterController::Scripts::Runtime::MoverBase {
public:
    static void Describe(Engine::TypeBuilder<Walker>& type) { type.Name("Tests.Walker").Base<MoverBase>(); }
    // This override hides the base's other Move overloads; the using line brings back the one that
    // takes a ratio.
    void Move(Engine::Vector3) override {}
    using MoverBase::Move;
    float LastStep() const { return _startSound; }
};

}  // namespace Tests

namespace {

using BriskTools::AudioManager::AudioData;
using BriskTools::AudioManager::AudioObject;

struct FootstepTest : ToolkitTests::RunFixture {
    FootstepTest() { Restart(); }
    // Numbers the assets, so that repeated calls within one test do not reuse a name.
    int made = 0;

    /// Walks at ratio for a while with a step sound of that length; the times of the steps.
    std::vector<float> Steps(float ratio, float clipLength, float seconds = 1.2f) {
        const std::string n = std::to_string(made++);
        auto& clip = Engine::Asset::Make<Engine::AudioClip>("Step" + n);
        clip.SetLength(clipLength);
        auto& data = Engine::Asset::Make<AudioData>("StepData" + n);
        data.audioClip = &clip;
        // The asset is built in memory and gets its clip afterwards, so the load hook is run by
        // hand once the clip is in place.
        data.OnLoaded();
        auto& o = Engine::SceneObject::Create("Walker");
        o.AddComponent<Engine::AudioSource>();
        auto& sound = o.AddComponent<AudioObject>();
        auto& walker = o.AddComponent<Tests::Walker>();
        walker._audioObject = &sound;
        // Play hands the sound object its data; stopping at once leaves it silent before the walk
        // begins.
        sound.Play(data, BriskTools::AudioManager::kAssetValue, BriskTools::AudioManager::kAssetValue);
        sound.Stop();
        std::vector<float> steps;
        for (float t = 0; t < seconds; t += 1 / 60.0f) {
            walker.Move(ratio);
            // The first pass always adds a value, so there is one to erase below. At ratio 0 the
            // value never changes and the result is empty.
            if (steps.empty() || walker.LastStep() != steps.back()) steps.push_back(walker.LastStep());
            Frame();
        }
        steps.erase(steps.begin());  // the "long ago" before the first step
        return steps;
    }
    static std::vector<float> Gaps(const std::vector<float>& steps) {
        std::vector<float> out;
        // Starting at 1 keeps an empty or one-step list from being read out of range; it gives no
        // gaps.
        for (size_t i = 1; i < steps.size(); ++i) out.push_back(steps[i] - steps[i - 1]);
        return out;
    }
};

TEST_F(FootstepTest, StepsComeAtTheirPaceAndNeverOverTheLastOne) {
    struct Case {
        float ratio, clipLength, gap;
    };
    // The pace is 0.275 s at full ratio and 0.275 / 0.5 = 0.55 s at half. In the last case the 0.4
    // s clip outlasts the pace, so its length sets the gap.
    for (const Case& c : {Case{1, 0.05f, 0.275f}, Case{0.5f, 0.05f, 0.55f}, Case{1, 0.4f, 0.4f}}) {
        SCOPED_TRACE(c.ratio);
        const auto gaps = Gaps(Steps(c.ratio, c.clipLength));
        // Without a gap the loop below would check nothing and still pass.
        ASSERT_GE(gaps.size(), 1u);
        for (float g : gaps) {
            EXPECT_GE(g, c.gap - 1e-4f);
            // A step can start only when a frame runs, so it may come up to one frame late, but
            // not early.
            EXPECT_LT(g, c.gap + 1 / 60.0f + 1e-4f);
        }
    }
    EXPECT_TRUE(Steps(0, 0.05f).empty()) << "standing still";
}

}  // namespace

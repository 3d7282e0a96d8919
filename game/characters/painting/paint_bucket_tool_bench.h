#pragma once
// PaintBucketToolBench: a bucket of one colour. A character who steps in
// with the paint gun gets it loaded with that colour; the bucket keeps its
// glow while that character's gun holds its colour, and lets go once the gun
// is recoloured elsewhere or given back. It lends nothing of its own: the
// character keeps the gun bench as its bench.
#include "engine/render/particles.h"
#include "game/characters/benches/tool_bench.h"
#include "game/flow/cars/car_data.h"

namespace Garage::Tools {

class PaintBucketToolBench final : public ToolBench {
public:
    using EPaintType = CarData::EPaintType;

    static void Describe(Engine::TypeBuilder<PaintBucketToolBench>& type);

    EPaintType PaintColor() const { return _paintColor; }
    bool IsUsed() const { return _isUsed; }

    bool CheckIfIsInteractible(CharacterController& character) override;
    bool IsCharacterToolStateDifferent(CharacterController& character) override;
    bool IsUsable() override;
    bool IsUsable(CharacterController& character) override;
    void OnCharacterStartTool() override;
    void OnCharacterStopTool(ToolBench* lastToolBench) override;

    EPaintType _paintColor = EPaintType::Blue;
    Engine::Ref<Engine::ParticleSystem> _selectedFX;

protected:
    void OnCreated() override;
    void Update() override;

private:
    /// The gun colour of the bucket's character; None without one.
    EPaintType CharacterColor() const;
    void Release();

    bool _isUsed = false;
};

}  // namespace Garage::Tools

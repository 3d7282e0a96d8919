#pragma once
// A sample record and a component that exercise the save layer in a scene.

#include <string>
#include <vector>

#include "engine/canvas/text.h"
#include "toolkit/core/save/save_data.h"

namespace BriskTools::Core::Save::Examples {

class ExampleSaveData final : public SaveData<ExampleSaveData> {
public:
    struct Level {
        static void Describe(Engine::TypeBuilder<Level>& type);
        bool isDone = false;
        float duration = 0;
    };

    static void Describe(Engine::TypeBuilder<ExampleSaveData>& type);

    static constexpr const char* SaveName = "playerSave";
    static constexpr int DefaultLevelCount = 5;

    void CreateDefault();
    void ChangeData();
    std::string ToText() const;
    /// The base's log line, then the defaults again.
    void ResetData() override;

    int32_t score = 0;
    std::string playerName;
    std::vector<Level> levels;
};

/// Loads the sample record when it starts, shows it in `text` and offers
/// buttons over it.
class TestScript final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TestScript>& type);

    void OnClickModifyData();
    void OnClickSave();
    void OnClickLoad();
    void OnClickResetData();

    ExampleSaveData* Data() const { return data_.Get(); }
    /// What the text field shows, kept also when no field is set.
    const std::string& Text() const { return shown_; }
    Engine::Text* TextField() const { return text.Get(); }

protected:
    void Start() override;

private:
    void Refresh();

    Engine::Ref<AssetSaveData> assetSaveData;
    Engine::Ref<Engine::Text> text;
    std::string shown_;
    Engine::Ref<ExampleSaveData> data_;
};

}  // namespace BriskTools::Core::Save::Examples

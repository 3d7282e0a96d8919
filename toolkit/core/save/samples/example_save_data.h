#pragma once
// A sample record and a component that exercise the save layer in a scene.

#include <string>
#include <vector>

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

    int32_t score = 0;
    std::string playerName;
    std::vector<Level> levels;
};

/// Loads the sample record when it starts and offers buttons over it. The
/// text it would show is kept in `text`.
class TestScript final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TestScript>& type);

    void OnClickModifyData();
    void OnClickSave();
    void OnClickLoad();
    void OnClickResetData();

    ExampleSaveData* Data() const { return data_.Get(); }
    const std::string& Text() const { return text; }

protected:
    void Start() override;

private:
    void Refresh();

    Engine::Ref<AssetSaveData> assetSaveData;
    std::string text;
    Engine::Ref<ExampleSaveData> data_;
};

}  // namespace BriskTools::Core::Save::Examples

/*
 * A sample save record and a component that drives it from button handlers. Start creates the
 * record and fills it from its file or, failing that, with defaults. The handlers then change,
 * save, load or reset that one record, and those that can alter it end in Refresh, which renders
 * it through ToText into the text component.
 */
#include "toolkit/core/save/samples/example_save_data.h"

#include <fmt/format.h>

namespace BriskTools::Core::Save::Examples {

void ExampleSaveData::Level::Describe(Engine::TypeBuilder<Level>& type) {
    type.Name("BriskTools.Core.Save.Examples.ExampleSaveData.Level")
        .Field("isDone", &Level::isDone)
        .Field("duration", &Level::duration);
}

void ExampleSaveData::Describe(Engine::TypeBuilder<ExampleSaveData>& type) {
    type.Name("BriskTools.Core.Save.Examples.ExampleSaveData").Base<SaveData<ExampleSaveData>>();
    type.Field("score", &ExampleSaveData::score)
        .Field("playerName", &ExampleSaveData::playerName)
        .Field("levels", &ExampleSaveData::levels);
}

void ExampleSaveData::CreateDefault() {
    score = 0;
    playerName = "John Doe";
    // Replaces the whole list, so levels from an earlier load or change do not survive a reset.
    levels.assign(DefaultLevelCount, Level{});
}

void ExampleSaveData::ChangeData() {
    score = 10;
    // A loaded record may hold no levels, and the lines below need an element 0.
    if (levels.empty()) levels.emplace_back();
    levels[0].isDone = true;
    levels[0].duration = 20;
}

void ExampleSaveData::ResetData() {
    // The base reset runs first, so the sample's defaults are what the record holds afterwards.
    SaveData::ResetData();
    CreateDefault();
}

std::string ExampleSaveData::ToText() const {
    std::string out = fmt::format("{}\nscore = {}\n", playerName, score);
    for (size_t i = 0; i < levels.size(); ++i) {
        // The line break goes before each level but the first, so the text has none after the last
        // level.
        if (i) out += "\n";
        // Numbers as the engine prints them: shortest round trip.
        out += fmt::format("Achieved ({}), Duration = {}", levels[i].isDone ? "True" : "False", levels[i].duration);
    }
    return out;
}

void TestScript::Describe(Engine::TypeBuilder<TestScript>& type) {
    type.Name("BriskTools.Core.Save.Examples.TestScript").Base<Engine::Component>();
    type.Field("assetSaveData", &TestScript::assetSaveData).Field("text", &TestScript::text);
    // Reflection finds the handlers by these strings, so renaming one breaks whatever looks it up
    // by the old name.
    type.Method("OnClickModifyData", &TestScript::OnClickModifyData)
        .Method("OnClickSave", &TestScript::OnClickSave)
        .Method("OnClickLoad", &TestScript::OnClickLoad)
        .Method("OnClickResetData", &TestScript::OnClickResetData);
}

void TestScript::Start() {
    ExampleSaveData* data = ExampleSaveData::Create(ExampleSaveData::SaveName);
    data_ = data;
    // Defaults come in only when the load reports failure, so loaded values are not overwritten.
    if (!data->Load()) data->CreateDefault();
    if (AssetSaveData* asset = assetSaveData.Get()) asset->Load();
    Refresh();
}

void TestScript::Refresh() {
    ExampleSaveData* data = data_.Get();
    if (!data) return;
    // The rendered text is kept in shown_ even when no text component is assigned.
    shown_ = data->ToText();
    if (text) text->SetText(shown_);
}

void TestScript::OnClickModifyData() {
    if (ExampleSaveData* data = data_.Get()) data->ChangeData();
    Refresh();
}

// Saving leaves the shown values as they are, so no Refresh follows.
void TestScript::OnClickSave() {
    if (ExampleSaveData* data = data_.Get()) data->Save();
}

void TestScript::OnClickLoad() {
    // Unlike in Start, a failed load brings in no defaults; the text is redrawn from whatever the
    // record then holds.
    if (ExampleSaveData* data = data_.Get()) data->Load();
    Refresh();
}

void TestScript::OnClickResetData() {
    if (ExampleSaveData* data = data_.Get()) data->ResetData();
    Refresh();
}

}  // namespace BriskTools::Core::Save::Examples

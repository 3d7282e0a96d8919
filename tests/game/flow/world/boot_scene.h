#pragma once
// The boot scene of the world tests: a vault of the "Money" currency, the
// level manager over the "Worlds" sequence, the game's cover (a quarter-second
// fade that leaves the screens to the game) and the game manager with the
// "GameSave" asset. `more` lists further objects, each followed by a comma.
#include <string>

namespace GameTests {

inline std::string BootScene(const std::string& more = "") {
    return R"({"objects": [
        {"name": "Vault", "components": [{"type": "BriskTools.Vault.Vault", "fields": {"items": [{"$asset": "Money"}]}}]},
        {"name": "LevelManager", "components": [{"type": "BriskTools.LevelManager.LevelManager",
            "fields": {"m_levelSequence": {"$asset": "Worlds"}}}]},)" +
           more + R"(
        {"name": "Cover", "components": [
            {"type": "Engine.Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 20000}},
            {"type": "Engine.CanvasGroup"},
            {"type": "BriskTools.Menus.Transitions.Transitioner", "fields": {"_hideAllMenusOnClosed": false}}],
         "children": [{"name": "Fader", "components": [{"type": "Engine.RectTransform"}, {"type": "Engine.CanvasGroup"},
            {"type": "BriskTools.Menus.Transitions.UiFader", "fields": {"_closeDuration": 0.25, "_openDuration": 0.25}}]}]},
        {"name": "GameManager", "components": [{"type": "Garage.GameManager", "fields": {"m_saveData": {"$asset": "GameSave"}}}]}
    ]})";
}

}  // namespace GameTests

#pragma once
// Execution priorities of the toolkit's and the game's component types:
// lower runs its created, start and per-frame hooks earlier in a frame. Each
// type passes its value to Priority() in its Describe; a type without one
// takes its nearest base's.

namespace BriskTools::Core::Attributes::ScriptExecutionOrder {

inline constexpr int AutoCreatedSingleton = -1100;
inline constexpr int Vault = -1001;
inline constexpr int VibrationManager = -1001;
inline constexpr int SceneSingleton = -1000;
inline constexpr int AdsController = -999;
inline constexpr int CameraFlowManager = -999;
inline constexpr int GameManager = -998;
inline constexpr int StationsManager = -10;
inline constexpr int WorldLevel = -10;
inline constexpr int BaseStation = -9;
inline constexpr int BaseLane = -8;
inline constexpr int UnlockZone = -7;
inline constexpr int CharacterStateBase = 1;
inline constexpr int CharacterStateManager = 10;
inline constexpr int PlayerController = 20;
inline constexpr int WorkerController = 20;
inline constexpr int ManagedCamera = 90;

}  // namespace BriskTools::Core::Attributes::ScriptExecutionOrder

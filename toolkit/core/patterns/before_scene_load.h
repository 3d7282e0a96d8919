#pragma once
// What the application runs once, after making the Runtime and before
// loading its first scene: the auto-created singletons, then the
// configuration-asset singletons.

namespace BriskTools::Core::DesignPatterns {

void OnBeforeSceneLoad();

}  // namespace BriskTools::Core::DesignPatterns

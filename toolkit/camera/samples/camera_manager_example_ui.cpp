/*
 * Offers button handlers that start camera switches, change a running blend and play a shake,
 * using the references held by the component. A handler does nothing when the camera, shake or
 * manager it needs is null.
 */
#include "toolkit/camera/samples/camera_manager_example_ui.h"

#include "toolkit/camera/camera_manager.h"

namespace BriskTools::CameraManager::Example {

void CameraManagerExampleUI::Describe(Engine::TypeBuilder<CameraManagerExampleUI>& type) {
    type.Name("BriskTools.CameraManager.Example.CameraManagerExampleUI").Base<Engine::Component>();
    type.Field("managedCamera", &CameraManagerExampleUI::managedCamera)
        .Field("transitionOverride", &CameraManagerExampleUI::transitionOverride)
        .Field("AnimationCurve", &CameraManagerExampleUI::AnimationCurve)
        .Field("shake", &CameraManagerExampleUI::shake);
    type.Method("ButtonTransitionManagerCamera", &CameraManagerExampleUI::ButtonTransitionManagerCamera)
        .Method("ButtonTransitionByIndex", &CameraManagerExampleUI::ButtonTransitionByIndex)
        .Method("ButtonTransitionById", &CameraManagerExampleUI::ButtonTransitionById)
        .Method("ButtonSkipTransition", &CameraManagerExampleUI::ButtonSkipTransition)
        .Method("ButtonShake", &CameraManagerExampleUI::ButtonShake);
}

void CameraManagerExampleUI::ButtonTransitionManagerCamera() {
    if (ManagedCamera* c = managedCamera.Get()) c->Transition();
}

// Index 1 counts in registration order, and cameras register as they are created, so a camera
// created earlier can change the target.
void CameraManagerExampleUI::ButtonTransitionByIndex() {
    if (CameraManager* manager = CameraManager::Instance())
        if (ManagedCamera* c = manager->GetManagedCamera(kTransitionIndex))
            manager->Transition(c, transitionOverride.Get());
}

// The speed sets the duration: a camera 10 units away takes 10 / 5 = 2 s. No maxDuration is
// passed.
void CameraManagerExampleUI::ButtonTransitionById() {
    if (CameraManager* manager = CameraManager::Instance())
        if (ManagedCamera* c = manager->GetManagedCamera(kTransitionId))
            manager->TransitionBySpeed(c, kTransitionSpeed, AnimationCurve);
}

void CameraManagerExampleUI::ButtonSkipTransition() {
    // Both is the type for which Transition::UpdateDuration skips its comparisons with the time
    // left.
    if (CameraManager* manager = CameraManager::Instance())
        manager->UpdateCurrentTransitionDuration(kSkipDuration, Transition::UpdateDurationTypes::Both);
}

void CameraManagerExampleUI::ButtonShake() {
    // Play runs a copy, so pressing again while one runs adds a second shake and leaves the asset
    // unchanged.
    if (Shake* s = shake.Get()) s->Play();
}

}  // namespace BriskTools::CameraManager::Example

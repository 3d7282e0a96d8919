// How the game reads fingers: one at a time, anywhere on the screen.
local a = import 'asset.libsonnet';

a.asset('BriskTools.TouchInput.TouchManagerSettings', {
  useRectZone: true,
  touchZoneInverse: false,
  touchRectArea: { x: 0, y: 0, width: 1, height: 1 },
  MaxSimultaneousTouch: 1,
  overrideDoubleTouchMode: true,
  useTwoFingerTouch: false,
  useMoveType: false,
  moveTypeSensitivity: 0.5,
  useDragRestriction: false,
  dragTreshold: 0.1,
  TapTreshold: 0.1,
  swipeMaxDuration: 1,
  swipeMinLength: 500,
})

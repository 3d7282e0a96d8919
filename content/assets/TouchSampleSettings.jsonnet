// The touch sample's reading of fingers: up to five at once, each on its
// own (no pinch), anywhere on the screen.
local a = import 'asset.libsonnet';

a.asset('BriskTools.TouchInput.TouchManagerSettings', {
  useRectZone: true,
  touchZoneInverse: false,
  touchRectArea: { x: 0, y: 0, width: 1, height: 1 },
  MaxSimultaneousTouch: 5,
  overrideDoubleTouchMode: true,
  useTwoFingerTouch: false,
  useMoveType: false,
  useDragRestriction: false,
  TapTreshold: 0.1,
  swipeMaxDuration: 1,
  swipeMinLength: 300,
})

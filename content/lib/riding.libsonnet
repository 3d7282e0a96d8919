// The character toolkit's ready-made stick character and its riding example:
// a figure that walks with the stick, and a kick scooter that it rides once
// it steps on.
local ch = import 'characters.libsonnet';
local p = import 'props.libsonnet';
local s = import 'scene.libsonnet';

local runtime = 'BriskTools.CharacterController.Scripts.Runtime.';
local riding = 'BriskTools.CharacterController.Examples.Scripts.';

{
  // A stick-driven character at `position`: the capsule and mover on the
  // root, the machine and `states` (the first is the initial one) on
  // "States". `extra` adds components to the root, `children` objects.
  simpleCharacter(name, id, position, joystick, states, extra=[], children=[], speed=4, turnSpeed=8, capsule={})::
    local statesId = id + 'States';
    s.object(name, id=id, position=position, components=[
      { type: 'Engine.CharacterMover', fields: { radius: 0.35, height: 1.7, center: [0, 0.85, 0] } + capsule },
      {
        type: runtime + 'SimpleJoystickCharacterController',
        fields: {
          _characterStateManager: { '$ref': statesId },
          joystick: { '$ref': joystick },
          useJoystickSensibility: true,
          Speed: speed,
          turnSpeed: turnSpeed,
        },
      },
      { type: runtime + 'SimpleMover' },
    ] + extra, children=[
      s.object('States', id=statesId, components=[
        { type: runtime + 'CharacterStateManager', fields: { currentState: { '$ref': statesId } } },
      ] + states),
    ] + children),

  // A walker tagged "Player" who can ride: walking, then standing on a scooter.
  rider(name='Rider', id='rider', position=[0, 0, 0], joystick='joystick', look=ch.looks.player)::
    $.simpleCharacter(name, id, position, joystick, [
      { type: runtime + 'SimpleMovementState' },
      { type: riding + 'RidingState' },
    ], extra=[{ type: riding + 'Rider' }], children=[ch.model(look, 'CharacterMotion')]) + { tag: 'Player' },

  // A kick scooter that stands still until ridden, then drives with the
  // stick. Its volume is wider than its own capsule, so a walker reaches it.
  scooter(name='Scooter', id='scooter', position=[0, 0, 5], joystick='joystick', color='#e5645b')::
    $.simpleCharacter(name, id, position, joystick, [
      { type: runtime + 'MotionlessState' },
      { type: runtime + 'SimpleMovementState' },
    ], extra=[
      { type: riding + 'Scooter' },
      { type: riding + 'RideTrigger' },
      { type: 'Engine.SphereCollider', fields: { isTrigger: true, radius: 1.1, center: [0, 0.6, 0] } },
    ], speed=7, turnSpeed=4, capsule={ radius: 0.3, height: 1, center: [0, 0.5, 0] }, children=[
      s.object('Body', children=[
        p.box('Deck', [0.34, 0.05, 1.05], color, position=[0, 0.045, 0], radius=0.02),
        p.box('Grip', [0.28, 0.012, 0.8], '#2b2d33', position=[0, 0.075, -0.02], radius=0.005),
        p.cylinder('WheelFront', 0.09, 0.07, '#2b2d33', position=[0, 0.09, 0.6], rotation=[0, 0, 90], segments=16),
        p.cylinder('WheelBack', 0.09, 0.07, '#2b2d33', position=[0, 0.09, -0.6], rotation=[0, 0, 90], segments=16),
        p.box('Fork', [0.06, 0.2, 0.06], '#c7ccd6', position=[0, 0.16, 0.58], radius=0.02),
        p.box('Stem', [0.07, 1.0, 0.07], '#c7ccd6', position=[0, 0.7, 0.55], rotation=[-10, 0, 0], radius=0.03),
        p.box('Bar', [0.6, 0.06, 0.06], '#c7ccd6', position=[0, 1.18, 0.47], radius=0.03),
        p.box('GripL', [0.13, 0.08, 0.08], color, position=[-0.3, 1.18, 0.47], radius=0.035),
        p.box('GripR', [0.13, 0.08, 0.08], color, position=[0.3, 1.18, 0.47], radius=0.035),
      ]),
    ]),
}

// The speed bonus's gauge, with the picture of its kind.
local a = import 'ad_screens.libsonnet';
local kinds = ['Shoe', 'Car', 'Horse', 'Jetpack', 'Plane'];  // in the order of the speed kinds
a.gaugeScreen('Menus.SpeedBonusTimerMenu', 'Bolt', (import 'screens.libsonnet').palette.orange, 0, {
  _picto: { '$ref': 'picto' },
  _skins: [{ '$asset': k + 'Icon' } for k in kinds],
})

// The speed bonus's gauge, with the picture of its kind.
local a = import 'ad_screens.libsonnet';
local kinds = ['Bolt', 'Car', 'Bolt', 'Bolt', 'Bolt'];  // shoes, car, horse, jetpack, plane
a.gaugeScreen('Menus.SpeedBonusTimerMenu', 'Bolt', (import 'screens.libsonnet').palette.orange, 0, {
  _picto: { '$ref': 'picto' },
  _skins: [{ '$asset': k + 'Icon' } for k in kinds],
})

// The first scene of every run: the managers that outlive every world.
local s = import 'scene.libsonnet';
local sc = import 'screens.libsonnet';

local effects = [
  'CarDriving',
  'CarStarting',
  'CarStopping',
  'CarWaiting',
  'DetachCarPart',
  'DropMoney',
  'FixCarPart',
  'FootSteps',
  'PartTakenFromBench',
  'TakeCarPart',
  'TakeGun',
  'TakePaint',
  'TakeSponge',
  'ToolFinished',
  'UnlockZoneLevelUp',
  'UseBin',
  'UseMoney',
  'UsingFuelGun',
  'UsingPaintGun',
  'UsingSponge',
  'UsingWaterGun',
  'Worker',
];

local channel(name, sources, sounds) = {
  name: name,
  maxAudioSources: sources,
  audioDataList: [{ '$asset': n } for n in sounds],
};

s.scene([
  s.object('Boot'),
  s.object('AudioManager', components=[
    { type: 'BriskTools.AudioManager.AudioManager', fields: {
      globalVolume: 1,
      channelsData: [channel('SFX', 8, effects), channel('Music', 1, ['Intro'])],
    } },
  ]),
  // The screens of every world, and the cover of world loads. The game hides
  // and shows its screens itself, so the cover leaves them as they are.
  sc.registry(['LoadingMenu', 'InGameMenu', 'WorldsMenu'], 'ScreenFadeIn', 'ScreenFadeOut'),
  sc.cover(hideScreens=false),
  s.object('RemoteConfigMaster', components=[
    { type: 'BriskTools.RemoteConfigs.RemoteConfigMaster', fields: { initializeAtStart: true } },
  ]),
  (import 'ad_screens.libsonnet').advertisement(),
])

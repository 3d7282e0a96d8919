// The first scene of every run: the managers that outlive every world.
local cam = import 'camera.libsonnet';
local s = import 'scene.libsonnet';
local sc = import 'screens.libsonnet';
local ts = import 'toolkit_sample.libsonnet';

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
  // The accounts' file is read before any world opens an account in it.
  s.object('Vault', components=[
    { type: 'BriskTools.Vault.Vault', fields: { items: [{ '$asset': 'Money' }], formats: ['', 'K', 'M', 'B'] } },
  ]),
  s.object('LevelManager', components=[
    { type: 'BriskTools.LevelManager.LevelManager', fields: { m_levelSequence: { '$asset': 'Worlds' } } },
  ]),
  s.object('GameManager', components=[
    { type: 'Garage.GameManager', fields: { m_saveData: { '$asset': 'GameSave' } } },
  ]),
  ts.input(),
  // The real camera: every world's managed cameras report to it.
  cam.manager('CameraSmooth', fieldOfView=58, farClip=260),
  // Headroom for a busy world, where every lane's sounds add up. A payment
  // plays a coin each frame on the pool, so four players keep it four deep.
  s.object('AudioManager', components=[
    { type: 'BriskTools.AudioManager.AudioManager', fields: {
      globalVolume: 0.8,
      channelsData: [channel('SFX', 4, effects), channel('Music', 1, ['Intro'])],
    } },
  ]),
  // The screens of every world, and the cover of world loads. The game hides
  // and shows its screens itself, so the cover leaves them as they are.
  sc.registry([
    // The VIP car's countdown.
    'VIPCarTimerMenu',
    'LoadingMenu',
    'InGameMenu',
    'WorldsMenu',
    'VaultCurrenciesMenu',
    'RevenueMenu',
    'WorkerMenu',
    'NextStepMenu',
    // The rewarded bonuses' offer and the gauges of those running.
    'RVBonusMenu',
    'SpeedBonusTimerMenu',
    'MagnetBonusTimerMenu',
    'WorkerBonusTimerMenu',
  ], 'ScreenFadeIn', 'ScreenFadeOut')
  + { components: [c { fields+: { _uiCollectTemplate: { '$template': 'UiCollect' } } } for c in super.components] },
  sc.cover(hideScreens=false),
  // The gear is made with the boot scene, since it reads the sound switches.
  sc.canvas('Settings', sortingOrder=30, children=[sc.settingsPanel()]),
  // The debug console, over everything; it stays only with --console.
  (import 'console.libsonnet').console(),
  s.object('RemoteConfigMaster', components=[
    { type: 'BriskTools.RemoteConfigs.RemoteConfigMaster', fields: { initializeAtStart: true } },
  ]),
  (import 'ad_screens.libsonnet').advertisement(),
])

// The services SDK's constants, read before the first scene.
local a = import 'asset.libsonnet';

a.asset('Brisk.PylonSDK.BriskCustomConstants', {
  InterstitialDelay: 30,
  BannerHeight: 50,
})

// The main currency: banknotes.
local a = import 'asset.libsonnet';

a.asset('BriskTools.Vault.Currency', {
  CollectibleInfos: [{
    Icon: { '$asset': 'BanknoteIcon' },
    Collectible: { '$template': 'Banknote' },
    Color: '#7ed957',
  }],
  hideIfZero: false,
})

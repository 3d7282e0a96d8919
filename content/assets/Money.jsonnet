// The main currency: banknotes.
local a = import 'asset.libsonnet';

a.asset('BriskTools.Vault.Currency', {
  CollectibleInfos: [{
    Icon: { '$asset': 'BanknoteIcon' },
    Template: { '$template': 'BanknoteVisual' },
    Collectible: { '$template': 'Banknote' },
    Color: '#7ed957',
  }],
  hideIfZero: false,
})

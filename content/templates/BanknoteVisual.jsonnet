// A bundle of banknotes to look at: what payments show as they jump.
local m = import 'money.libsonnet';

m.banknoteProp('BanknoteVisual')

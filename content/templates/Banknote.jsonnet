// A bundle of banknotes that a collecter picks up.
local m = import 'money.libsonnet';

m.banknote('Banknote', 'Money')

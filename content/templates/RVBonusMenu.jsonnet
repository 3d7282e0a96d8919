// The offer of a rewarded bonus.
(import 'ad_screens.libsonnet').offerScreen()

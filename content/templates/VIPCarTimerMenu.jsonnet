// The VIP car's countdown.
(import 'ad_screens.libsonnet').vipScreen()

// The countdown before an automatic ad.
(import 'ad_screens.libsonnet').countdownScreen()

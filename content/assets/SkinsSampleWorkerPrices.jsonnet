// The sample's worker steps: two hires, then a raise.
(import 'zones.libsonnet').prices([[['Money', 30]], [['Money', 50]], [['Money', 90]]])

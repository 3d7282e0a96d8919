// Lingers, then sweeps across and eases into place.
local c = import 'camera.libsonnet';
c.transition(1.6, curve=c.curve([[0, 0], [0.35, 0.12], [0.8, 0.95], [1, 1]]))

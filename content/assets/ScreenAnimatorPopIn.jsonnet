// The screen's animator plays its entrance.
local sc = import 'screens.libsonnet';
sc.transition('Animator', { duration: 0.45, parameterType: 'Trigger', parameterName: 'Enter' })

local sc = import 'screens.libsonnet';
sc.transition('Fade', { _duration: 0.25, _fromAlpha: 0, _toAlpha: 1 })

local sc = import 'screens.libsonnet';
sc.transition('Fade', { _duration: 0.2, _fromAlpha: 1, _toAlpha: 0 })

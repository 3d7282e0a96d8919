// Sinks a little and fades, from its shown place.
local sc = import 'screens.libsonnet';
sc.transition('MoveAndFade', { _moveFadeProperties: {
  FromAlpha: 1,
  ToAlpha: 0,
  FadeDelay: 0.05,
  FadeDuration: 0.2,
  MoveDuration: 0.25,
  FromPosition: [0, 0],
  ToPosition: [0, -0.35],
} })

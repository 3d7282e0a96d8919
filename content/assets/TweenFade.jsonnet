// Fades a picture out and in, back and forth.
local t = import 'tweens.libsonnet';
t.preset('Fade', 0.9, t.easeOut, 'PingPong', { _fadeDuration: 0.9 })

// Slides a picture up into place while it fades in, once.
local t = import 'tweens.libsonnet';
t.preset('Slide', 0.8, t.easeOut, fields={
  _direction: 'Bottom',
  _type: 'In',
  _absolute: true,
  _offset: 120,
  _delay: 0.3,
  _fade: true,
  _fadeDuration: 0.6,
})

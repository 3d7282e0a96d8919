// How the characters idle and run, and do both with a press held up.
(import 'hydro_press.libsonnet').motion()

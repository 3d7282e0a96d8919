// How a worker with looks to choose from idles and runs: every look's
// figure moves.
local ch = import 'characters.libsonnet';
ch.motion(figures=ch.skinFigures())

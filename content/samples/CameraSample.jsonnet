// The camera manager's sample: buttons switch between three views with
// different transitions, skip a running blend and shake the view.
local sample = import 'camera_sample.libsonnet';
local s = import 'scene.libsonnet';

s.scene(sample.set() + sample.rig() + [sample.ui()])

// The debug console's look: its colours, and text sizes for the 1080-unit
// wide canvas it is drawn on. The report's recipient comes from the mail
// settings, never from here.
local c = (import 'screens.libsonnet').palette;
{
  type: 'BriskTools.Vesper.Settings',
  fields: {
    hideButton: false,
    freezeTime: true,
    front: c.orange,
    back: c.navy,
    dark: '#1e2434',
    size: 0.75,
    headerFontSize: 56,
    parapgraphFontSize: 40,
  },
}

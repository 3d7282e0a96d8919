// Save files: the card shows the player record read from playerSave.save, or
// its defaults on a first run. CHANGE scores 10 and finishes the first
// level, SAVE writes the file, LOAD reads it back and RESET returns to the
// defaults; what was saved is there again on the next run.
local s = import 'scene.libsonnet';
local sc = import 'screens.libsonnet';
local c = sc.palette;

local button(name, text, pos, color, method) =
  sc.button(name, text, [0.5, 0.5], pos, color, onClick=[sc.call('SaveDemo', method)], size=[420, 130], fontSize=56);

s.scene([
  s.object('Camera', position={ x: 0, y: 0, z: -10 }, components=[
    { type: 'Engine.Camera', fields: { clearMode: 'SolidColor', backgroundColor: [0.62, 0.75, 0.92, 1] } },
  ]),
  s.object('SaveDemo', id='SaveDemo', components=[
    { type: 'BriskTools.Core.Save.Examples.TestScript', fields: {
      assetSaveData: { '$asset': 'SaveSampleLevel' },
      text: { '$ref': 'RecordText' },
    } },
  ]),
  sc.canvas('Save', children=[
    sc.rect('Title', [0.5, 1], [0.5, 1], [0, -150], [720, 130], components=[sc.pillImage(c.navy)], children=[
      sc.label('Text', 'SAVE FILES', 60, c.gold, margin=10) + { position: [0, 5, 0] },
    ]),
    sc.rect('Card', pos=[0, 260], size=[920, 640], components=[sc.panelImage(c.cream)], children=[
      sc.label('Text', '', 46, c.navy, outline=c.cream, margin=50) + { id: 'RecordText' },
    ]),
    button('Change', 'CHANGE', [-230, -230], c.orange, 'OnClickModifyData'),
    button('SaveButton', 'SAVE', [230, -230], c.green, 'OnClickSave'),
    button('Load', 'LOAD', [-230, -400], c.blue, 'OnClickLoad'),
    button('Reset', 'RESET', [230, -400], c.pink, 'OnClickResetData'),
  ]),
])

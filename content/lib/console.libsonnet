// The debug console's panel, kept only when the game runs with --console
// (otherwise it removes itself as it starts). A button in the lower left
// corner shows it over the whole screen: three tabs along the top (the live
// fields and commands of the components that registered, the captured log
// with its filters and the send button, and facts about the build and the
// device), and the same button, now reading "Close", hides it again.
//
// The widgets of the Agents tab are copies of the templates below, one a
// kind, laid in each group's grid of cells; methods stack under the grid.
local d = import 'debug_aids.libsonnet';
local s = import 'scene.libsonnet';
local sc = import 'screens.libsonnet';
local w = import 'widgets.libsonnet';
local c = sc.palette;

{
  local settings = import '../assets/ConsoleSettings.jsonnet',
  local ink = '#141a28',
  local cell = '#2c3650',
  local groupColor = '#222a3e',
  local grey = '#9aa3b8',

  local text(value, size, color=c.cream, align='MiddleLeft', wrap=false, rich=true) = {
    type: 'Engine.Text',
    fields: {
      text: value,
      fontSize: size,
      alignment: align,
      color: color,
      wrapping: wrap,
      richText: rich,
      raycastTarget: false,
    },
  },
  local plain(color, raycast=false) = {
    type: 'Engine.Image',
    fields: { color: color, [if !raycast then 'raycastTarget']: false },
  },
  local vertical(spacing, padding=0, fit=false, controlHeight=false, align='UpperLeft') = {
    type: 'Engine.VerticalLayoutGroup',
    fields: {
      padding: { left: padding, right: padding, top: padding, bottom: padding },
      spacing: spacing,
      childAlignment: align,
      childControlWidth: true,
      childControlHeight: controlHeight,
      childForceExpandWidth: true,
      childForceExpandHeight: false,
      fitHeight: fit,
    },
  },
  local ref(id) = { '$ref': id },

  // A page of the panel between the tabs and the buttons at the bottom.
  local page(name, id, components=[], children=[], active=true) =
    sc.rect(name, [0, 0], [1, 1], [0, 0], [-40, -340], id=id, active=active, components=components, children=children),

  // A scrolling column whose content grows with what is put in it.
  local scroller(name, id, contentId, column, margin=0) =
    sc.fill(name, 0, id=id, components=[
      { type: 'Engine.ScrollView', fields: {
        viewport: ref(id + 'Viewport'),
        content: ref(contentId),
        fitContent: true,
      } },
    ], children=[
      sc.fill('Viewport', margin, id=id + 'Viewport', components=[
        plain('#ffffff', raycast=true),
        { type: 'Engine.Mask', fields: { showMaskGraphic: false } },
      ], children=[
        sc.rect('Content', [0, 1], [1, 1], [0, 0], [0, 0], pivot=[0.5, 1], id=contentId, components=[column]),
      ]),
    ]),

  // The label every widget has at the top of its cell: the field's name.
  local label(id) =
    sc.rect('Label', [0, 1], [1, 1], [0, -28], [-24, 44], id=id, components=[
      text('', settings.fields.parapgraphFontSize * settings.fields.size, c.cream),
    ]),

  // A widget cell: its kind's component, a panel behind it and the label.
  local cellWidget(name, kind, fields, children, color=cell) =
    sc.rect(name, size=[300, 150], id=name, components=[
      sc.panelImage(color),
      { type: 'BriskTools.Vesper.' + kind, fields: { 'self': ref(name), noon: ref(name + 'Label') } + fields },
    ], children=[label(name + 'Label')] + children),

  local small(name, anchor, pos, size, fontSize=32, margin=24) =
    w.inputField(name, anchor, pos, size=size, fontSize=fontSize, color=c.cream, textColor=c.ink, margin=margin),

  local templates = [
    cellWidget('VesperFieldAgent', 'InputFieldAgent', { input: ref('VesperFieldAgentInput') }, [
      small('VesperFieldAgentInput', [0.5, 0], [0, 48], [270, 70]),
    ]),

    cellWidget('VesperSliderAgent', 'SliderAgent', {
      currentText: ref('VesperSliderAgentCurrent'),
      minText: ref('VesperSliderAgentMin'),
      maxText: ref('VesperSliderAgentMax'),
      slider: ref('VesperSliderAgentSlider'),
      handle: ref('VesperSliderAgentSliderHandle'),
      bar: ref('VesperSliderAgentSlider'),
    }, [
      sc.rect('Current', [1, 1], [1, 1], [-60, -28], [110, 44], id='VesperSliderAgentCurrent', components=[
        text('0', 30, c.gold, 'MiddleRight'),
      ]),
      w.slider('VesperSliderAgentSlider', [0.5, 0], [0, 62], size=[220, 22], handleSize=46),
      sc.rect('Min', [0, 0], [0, 0], [45, 24], [80, 34], id='VesperSliderAgentMin', components=[
        text('0', 24, grey, 'MiddleLeft'),
      ]),
      sc.rect('Max', [1, 0], [1, 0], [-45, 24], [80, 34], id='VesperSliderAgentMax', components=[
        text('1', 24, grey, 'MiddleRight'),
      ]),
    ]),

    local step(name, anchor, pos, color, value) =
      sc.rect(name, anchor, anchor, pos, [84, 70], id=name, components=[
        sc.pillImage(color),
        { type: 'Engine.Button', fields: { targetGraphic: ref(name) } },
      ], children=[
        sc.fill('Text', 0, id=name + 'Text', components=[text(value, 26, c.cream, 'MiddleCenter')]),
      ]);
    cellWidget('VesperCounterAgent', 'CounterAgent', {
      backwardImage: ref('VesperCounterAgentMinus'),
      forwardImage: ref('VesperCounterAgentPlus'),
      backwardButton: ref('VesperCounterAgentMinus'),
      forwardButton: ref('VesperCounterAgentPlus'),
      backwardText: ref('VesperCounterAgentMinusText'),
      forwardText: ref('VesperCounterAgentPlusText'),
      currentText: ref('VesperCounterAgentCurrent'),
    }, [
      step('VesperCounterAgentMinus', [0, 0], [57, 48], c.navy, '-1'),
      sc.rect('Current', [0.5, 0], [0.5, 0], [0, 48], [110, 70], id='VesperCounterAgentCurrent', components=[
        text('0', 32, c.gold, 'MiddleCenter'),
      ]),
      step('VesperCounterAgentPlus', [1, 0], [-57, 48], c.orange, '+1'),
    ]),

    cellWidget('VesperToggleAgent', 'ToggleAgent', {
      back: ref('VesperToggleAgent'),
      niceToggle: ref('VesperToggleAgentSwitch'),
    }, [
      d.niceToggle('VesperToggleAgentSwitch', [0.5, 0], [0, 52]),
    ]),

    cellWidget('VesperDropAgent', 'DropAgent', {
      dropdown: ref('VesperDropAgentList'),
      content: ref('VesperDropAgentListContent'),
    }, [
      w.dropdown('VesperDropAgentList',
                 [0.5, 0],
                 [0, 48],
                 [''],
                 size=[270, 70],
                 fontSize=30,
                 rowHeight=80,
                 listHeight=400,
                 color=c.blue),
    ]),

    cellWidget('VesperVectorAgent', 'VectorAgent', {
      inputs: [ref('VesperVectorAgentX'), ref('VesperVectorAgentY'), ref('VesperVectorAgentZ')],
    }, [
      small(p[0], [0.5, 0], [p[1], 48], [88, 70], fontSize=28, margin=10) + {
        active: false,
        components+: [{ type: 'BriskTools.Vesper.InputFieldAgent', fields: { 'self': ref(p[0]), input: ref(p[0]) } }],
      }
      for p in [['VesperVectorAgentX', -94], ['VesperVectorAgentY', 0], ['VesperVectorAgentZ', 94]]
    ]),

    cellWidget('VesperColorAgent', 'ColorAgent', {
      button: ref('VesperColorAgentSwatch'),
      image: ref('VesperColorAgentSwatch'),
      text: ref('VesperColorAgentHexa'),
    }, [
      sc.rect('Swatch', [0, 0], [0, 0], [62, 48], [100, 70], id='VesperColorAgentSwatch', components=[
        sc.pillImage('#ffffff'),
        { type: 'Engine.Button', fields: { targetGraphic: ref('VesperColorAgentSwatch') } },
      ]),
      sc.rect('Hexa', [1, 0], [1, 0], [-84, 48], [150, 70], id='VesperColorAgentHexa', components=[
        text('#FFFFFFFF', 24, c.cream, 'MiddleRight'),
      ]),
    ]),

    // A command: its name and help over its parameters' widgets, then the
    // button that runs it.
    sc.rect('VesperMethodAgent', size=[300, 200], id='VesperMethodAgent', components=[
      sc.panelImage('#34405e'),
      vertical(10, padding=14, fit=true, controlHeight=true),
      { type: 'BriskTools.Vesper.MethodAgent', fields: {
        'self': ref('VesperMethodAgent'),
        noon: ref('VesperMethodAgentLabel'),
        executeButton: ref('VesperMethodAgentExecute'),
      } },
    ], children=[
      sc.rect('Label', size=[300, 60], id='VesperMethodAgentLabel', components=[
        text('', 40, c.cream, 'UpperLeft', wrap=true),
      ]),
      sc.rect('Execute', size=[300, 86], id='VesperMethodAgentExecute', components=[
        { type: 'Engine.Button', fields: { targetGraphic: ref('VesperMethodAgentExecutePill') } },
      ], children=[
        sc.rect('Pill', size=[320, 86], id='VesperMethodAgentExecutePill', components=[sc.pillImage(c.green)], children=[
          sc.label('Label', 'EXECUTE', 36, margin=8),
        ]),
      ]),
    ]),

    // A group: a header that folds it, the grid of field widgets and, under
    // it, the command widgets.
    sc.rect('VesperMinion', size=[1000, 120], id='VesperMinion', components=[
      sc.panelImage(groupColor),
      vertical(12, padding=14, fit=true),
      { type: 'BriskTools.Vesper.Minion', fields: {
        title: ref('VesperMinionTitle'),
        'self': ref('VesperMinion'),
        fieldHolder: ref('VesperMinionFields'),
        fieldLayout: ref('VesperMinionFields'),
        foldIconRT: ref('VesperMinionArrow'),
      } },
    ], children=[
      sc.rect('Header', size=[1000, 84], id='VesperMinionHeader', components=[
        plain('#00000000', raycast=true),
        { type: 'Engine.Button', fields: {
          targetGraphic: ref('VesperMinionHeader'),
          onClick: [sc.call('VesperMinion', 'ToggleFold')],
        } },
      ], children=[
        // Turned a quarter while folded, so the arrow points right, and
        // down while open.
        sc.rect('Arrow', [0, 0.5], [0, 0.5], [40, 0], [56, 56], id='VesperMinionArrow', children=[
          sc.fill('Picture', 0, components=[sc.image('ArrowIcon', c.gold, raycast=false)]) + {
            rotation: { euler: [0, 0, -90] },
          },
        ]),
        sc.rect('Title', [0, 0], [1, 1], [50, 0], [-110, 0], id='VesperMinionTitle', components=[
          text('', 42, c.cream),
        ]),
      ]),
      sc.rect('Fields', size=[1000, 0], id='VesperMinionFields', components=[
        { type: 'Engine.GridLayoutGroup', fields: {
          cellSize: [300, 150],
          spacing: [16, 16],
          childAlignment: 'UpperCenter',
          fitHeight: true,
        } },
      ]),
    ]),

    // A line of the Logs tab.
    sc.rect('VesperLogLine', size=[1000, 50], id='VesperLogLine', components=[
      text('', 30, c.cream, 'UpperLeft', wrap=true) + { fields+: { spriteSet: { '$asset': 'LogIcons' } } },
    ]),

    // A row of the Infos tab: a fact and its value.
    sc.rect('VesperInfoRow', size=[1000, 84], id='VesperInfoRow', components=[
      sc.panelImage(groupColor),
      { type: 'BriskTools.Vesper.InfoGroupUI', fields: {
        infoNameText: ref('VesperInfoRowName'),
        infoValueText: ref('VesperInfoRowValue'),
      } },
    ], children=[
      sc.rect('Name', [0, 0], [0.42, 1], [10, 0], [-30, 0], id='VesperInfoRowName', components=[
        text('', 32, c.gold, rich=false),
      ]),
      sc.rect('Value', [0.42, 0], [1, 1], [-10, 0], [-30, 0], id='VesperInfoRowValue', components=[
        text('', 32, c.cream, 'MiddleRight', rich=false) + { fields+: { autoSize: true, fontSizeMin: 16, fontSizeMax: 32 } },
      ]),
    ]),
  ],

  local tab(name, caption, x, color) =
    sc.rect(name, [0.5, 1], [0.5, 1], [x, -95], [320, 110], id=name, components=[
      sc.pillImage(color),
      { type: 'Engine.Button', fields: {
        targetGraphic: ref(name),
        onClick: [sc.call('Vesper', 'Open' + caption)],
      } },
    ], children=[sc.label('Label', std.asciiUpper(caption), 44, margin=10) + { position: [0, 4, 0] }]),

  local filter(index, type, caption, icon, x) =
    local id = 'VesperFilter' + type;
    sc.rect(id, [0.5, 0.5], [0.5, 0.5], [x, 0], [320, 90], id=id, components=[
      sc.pillImage('#ffffff'),
      { type: 'Engine.Button', fields: {
        targetGraphic: ref(id),
        onClick: [sc.call('VesperLogsPanel', 'ToggleFilter') + { argument: index }],
      } },
    ], children=[
      sc.rect('Icon', [0, 0.5], [0, 0.5], [46, 0], [56, 56], components=[sc.image(icon, raycast=false)]),
      sc.rect('Caption', [0, 0], [1, 1], [10, 2], [-150, 0], components=[text(caption, 32, c.ink, 'MiddleLeft', rich=false)]),
      sc.rect('Count', [1, 0.5], [1, 0.5], [-50, 2], [80, 60], id=id + 'Count', components=[
        text('0', 32, c.ink, 'MiddleRight', rich=false),
      ]),
    ]),

  local filters = [
    [0, 'Log', 'LOG', 'LogInfoIcon', -340],
    [1, 'Warning', 'WARNING', 'LogWarningIcon', 0],
    [2, 'Error', 'ERROR', 'LogErrorIcon', 340],
  ],

  // The panel, on a canvas of its own over every screen of the game (under
  // the loading cover and the screen transitions).
  console():: sc.canvas('Console', sortingOrder=9000, children=[
    sc.fill('Vesper', 0, id='Vesper', components=[
      { type: 'BriskTools.Vesper.VesperGUI', fields: {
        toggleAgent: ref('VesperToggleAgent'),
        fieldAgent: ref('VesperFieldAgent'),
        dropAgent: ref('VesperDropAgent'),
        sliderAgent: ref('VesperSliderAgent'),
        counterAgent: ref('VesperCounterAgent'),
        vectorAgent: ref('VesperVectorAgent'),
        colorAgent: ref('VesperColorAgent'),
        methodAgent: ref('VesperMethodAgent'),
        minionAgent: ref('VesperMinion'),
        logsPanel: ref('VesperLogsPanel'),
        'self': ref('Vesper'),
        content: ref('VesperContent'),
        agentsPanel: ref('VesperAgents'),
        header: ref('VesperHeader'),
        background: ref('VesperBackground'),
        logs: ref('VesperLogsPanel'),
        infos: ref('VesperInfos'),
        colorPicker: ref('VesperColorPicker'),
        agentsButtonImage: ref('VesperAgentsTab'),
        logsButtonImage: ref('VesperLogsTab'),
        infosButtonImage: ref('VesperInfosTab'),
        sendButton: ref('VesperSend'),
        closeButtonImage: ref('VesperClose'),
        closeButtonText: ref('VesperCloseText'),
        settings: { '$asset': 'ConsoleSettings' },
        email: ref('Vesper'),
        sendWithScreenshot: true,
      } },
      { type: 'BriskTools.Vesper.Email' },
    ], children=[
      // Hidden until the panel shows; it takes every touch meant for the game.
      sc.fill('Background', 0, id='VesperBackground', components=[plain(ink + 'f2', raycast=true)], children=[
        page('Agents', 'VesperAgents', children=[
          scroller('Scroll', 'VesperAgentsScroll', 'VesperContent', vertical(20)),
        ]),
        page('Logs', 'VesperLogsPanel', active=false, components=[
          { type: 'BriskTools.Vesper.Logs', fields: {
            lineTemplate: ref('VesperLogLine'),
            holder: ref('VesperLogLines'),
            activeColor: '#ffffff',
            inactiveColor: '#6b7286',
            size: 30,
            severity: 'Log',
            type: true,
            date: true,
            // The engine's messages carry no stack traces.
            trace: false,
            // Each filter is toggled once as the capture starts: all shown.
            filters: [
              { type: f[1], text: ref('VesperFilter' + f[1] + 'Count'), image: ref('VesperFilter' + f[1]), active: false }
              for f in filters
            ],
          } },
        ], children=[
          sc.rect('Filters', [0, 1], [1, 1], [0, -50], [0, 100], children=[filter(f[0], f[1], f[2], f[3], f[4]) for f in filters]),
          sc.rect('Lines', [0, 0], [1, 1], [0, -65], [0, -130], components=[sc.panelImage(groupColor)], children=[
            scroller('Scroll', 'VesperLogScroll', 'VesperLogLines', vertical(8, padding=12, controlHeight=true), margin=10),
          ]),
        ]),
        page('Infos', 'VesperInfos', active=false, components=[
          vertical(10),
          { type: 'BriskTools.Vesper.Infos', fields: { rowTemplate: ref('VesperInfoRow') } },
        ]),
        sc.button('VesperSend', 'SEND', [0.5, 0], [0, 85], c.green, [sc.call('Vesper', 'SendLogs')], [300, 106], 44) + {
          active: false,
        },
      ]) + { active: false },
      sc.rect('Header', [0, 1], [1, 1], [0, -95], [0, 150], id='VesperHeader', active=false, children=[
        tab('VesperAgentsTab', 'Agents', -350, settings.fields.front),
        tab('VesperLogsTab', 'Logs', 0, settings.fields.dark),
        tab('VesperInfosTab', 'Infos', 350, settings.fields.dark),
      ]),
      // Copied, never shown themselves.
      sc.rect('Templates', active=false, children=templates),
      d.colorPicker('VesperColorPicker', [0.5, 0.5], [0, 0]) + { active: false },
      // Shows and hides the panel.
      sc.rect('Toggle', [0, 0], [0, 0], [160, 85], [260, 106], id='VesperClose', components=[
        sc.pillImage(settings.fields.front),
        { type: 'Engine.Button', fields: { targetGraphic: ref('VesperClose'), onClick: [sc.call('Vesper', 'Toggle')] } },
      ], children=[sc.label('Label', 'Vesper', 44, margin=10) + { id: 'VesperCloseText', position: [0, 4, 0] }]),
      // Components that show every kind of widget; they go with the panel.
      s.object('ConsoleDemo', components=[
        { type: 'BriskTools.Vesper.Dummy', fields: { health: 100, message: 'Hello', animal: 'HORSE' } },
        { type: 'BriskTools.Vesper.Dummy2', fields: { euh: 0.5, color: c.blue } },
      ]),
    ]),
  ]),
}

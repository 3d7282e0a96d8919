// Unlock zones: a flat rounded pad on the ground with a white border, the
// price left to pay (or the level while it is closed), and a fill that
// rises across the pad while the player waits in it.
local m = import 'money.libsonnet';
local p = import 'props.libsonnet';
local s = import 'scene.libsonnet';

{
  colors:: {
    pad: '#3f7fd0',
    border: '#ffffff',
    fill: [1, 1, 1, 0.35],
    price: '#ffffff',
    level: '#ffd84d',
  },

  // A price asset with one entry a level, each a list of [currency, amount].
  prices(levels, flow='ByLevels'):: {
    type: 'BriskTools.UnlockZone.UnlockConditionsByPriceData',
    fields: {
      _conditionsFlow: flow,
      _conditionsBySimplePrices: [
        { Prices: [{ currency: { '$asset': pr[0] }, amount: pr[1] } for pr in level] }
        for level in levels
      ],
    },
  },

  // Pause between instalments, in seconds, over the payment's progress:
  // slow at first, then quick, so a large price never takes long.
  paymentCurve:: { keys: [
    { time: 0, value: 0.12, inTangent: 0, outTangent: -0.2 },
    { time: 1, value: 0.03, inTangent: 0, outTangent: 0 },
  ] },

  local rect(name, size, components=[], children=[], pos=[0, 0], id=null) =
    s.object(name, id=id, children=children, components=[
      {
        type: 'Engine.RectTransform',
        fields: { anchorMin: [0.5, 0.5], anchorMax: [0.5, 0.5], pivot: [0.5, 0.5], anchoredPosition: pos, sizeDelta: size },
      },
    ] + components),

  text(text, size, color):: { type: 'Engine.Text', fields: {
    text: text,
    fontSize: size,
    alignment: 'MiddleCenter',
    color: color,
    outlineColor: '#2b3140',
    outlineWidth: 0.18,
    spriteSet: { '$asset': 'Icons' },
  } },

  local label(name, text, size, color, id=null) =
    s.object(name, id=id, components=[
      { type: 'Engine.RectTransform', fields: { anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0] } },
      { type: 'Engine.Text', fields: {
        text: text,
        fontSize: size,
        alignment: 'MiddleCenter',
        color: color,
        outlineColor: '#2b3140',
        outlineWidth: 0.18,
        spriteSet: { '$asset': 'Icons' },
      } },
    ]),

  offerColors:: {
    disc: '#2f3a52',
    countdown: '#ffd84d',
    menu: [0.48, 0.36, 0.84, 1],
  },

  // The rewarded offer that a first-time flow may put in a zone's place
  // while the player cannot afford it: a dark disc whose yellow ring counts
  // down, with the video sign in its middle. It starts switched off and
  // stands where the zone's pad shrinks away. Ids start with `k`.
  offer(k, account, radius)::
    s.object('Offer', id=k + 'offer', active=false, components=[
      {
        type: 'Garage.UnlockZoneRVBonus',
        fields: {
          _root: { '$ref': k + 'offerBody' },
          _triggerEvent: { '$ref': k + 'offerTrigger' },
          _menuTitle: 'FREE UPGRADE',
          _menuColor: $.offerColors.menu,
          _rvPlacementName: account,
          _disc: { '$ref': k + 'offerCountdown' },
          _icon: { '$ref': k + 'offerIcon' },
        },
      },
    ], children=[
      s.object('Body', id=k + 'offerBody', children=[
        p.mesh('Base', 'Cylinder', { radius: radius, height: 0.06, segments: 40, color: $.offerColors.disc }, [0, 0.03, 0], castShadows=false),
        s.object('Countdown', id=k + 'offerCountdown', position=[0, 0.07, 0], components=[
          { type: 'Engine.Disc', fields: {
            radius: radius - 0.14,
            thickness: 0.16,
            color: $.offerColors.countdown,
            materials: [{ '$asset': 'GaugeShape' }],
          } },
        ]) + { rotation: { euler: [90, 0, 0] } },
        rect('Canvas', [radius * 200, radius * 200], components=[
          { type: 'Engine.Canvas', fields: { renderMode: 'WorldSpace' } },
        ], children=[
          rect('Icon', [radius * 110, radius * 110], id=k + 'offerIcon', components=[
            { type: 'Engine.Image', fields: { sprite: { '$asset': 'PlayIcon' }, raycastTarget: false } },
          ]),
        ], pos=[0, 0.08]) + { position: [0, 0.08, 0], rotation: { euler: [90, 180, 0] }, scale: [0.01, 0.01, 0.01] },
      ]),
      s.object('Trigger', id=k + 'offerTrigger', components=[
        { type: 'Engine.BoxCollider', fields: { isTrigger: true, size: [radius * 1.6, 2, radius * 1.6], center: [0, 1, 0] } },
        { type: 'Garage.TriggerEvent', fields: { m_triggerWithLayers: 1 } },
      ]),
    ]),

  // A zone of account id `account` priced by the asset `prices`, on the
  // ground at `position`, `size` metres across. Names of ids start with
  // `name`, so that every zone of a scene has its own. With `offer`, the
  // first-time flow may switch it to its rewarded offer.
  zone(name, account, prices, position, size=[3, 3], locked=false, triggerDelay=0.6, stackPercent=5, id=null, offer=true)::
    local k = name + '_';
    local w = size[0], d = size[1];
    s.object(name, position=position, id=if id != null then id else k + 'zone', components=[
      { type: 'Engine.BoxCollider', fields: { isTrigger: true, size: [w, 2, d], center: [0, 1, 0] } },
      {
        type: 'BriskTools.UnlockZone.UnlockZone',
        fields: {
          _isLocked: locked,
          _account: m.account(account),
          _unlockConditionsData: { '$asset': prices },
          _paymentCurve: $.paymentCurve,
          _paymentCurveDuration: 4,
          _stackPercent: stackPercent,
          _autoInteraction: false,
          _triggerDelay: triggerDelay,
          [if offer then '_rvUnlockBonus']: { '$ref': k + 'offer' },
        },
      },
    ], children=(if offer then [$.offer(k, account, std.min(w, d) * 0.4)] else []) + [
      s.object('Visual', components=[
        {
          type: 'BriskTools.UnlockZone.VisualZone',
          fields: {
            _unlockZone: { '$ref': if id != null then id else k + 'zone' },
            _root: { '$ref': k + 'root' },
            _baseVisual: { '$ref': k + 'base' },
            _shapeBorder: { '$ref': k + 'border' },
            _levelDisplay: { '$ref': k + 'level' },
            _levelText: { '$ref': k + 'level' },
            _priceRenderer: { '$ref': k + 'row' },
            _parentTransform: { '$ref': k + 'prices' },
            _visualFillAmount: { '$ref': k + 'timer' },
            _enterTimerDisplay: { '$ref': k + 'timer' },
            _onConditionSuccessFX: { '$ref': k + 'fx' },
            _onConditionSuccessAudio: { '$asset': 'UnlockZoneLevelUp' },
          },
        },
      ], children=[
        s.object('Root', id=k + 'root', children=[
          s.object('Base', id=k + 'base', children=[
            p.box('Pad', [w, 0.05, d], $.colors.pad, position=[0, 0.025, 0], radius=0.02, castShadows=false),
            s.object('Border', id=k + 'border', position=[0, 0.06, 0], components=[
              { type: 'Engine.Rectangle', fields: {
                width: w - 0.16,
                height: d - 0.16,
                cornerRadius: 0.35,
                thickness: 0.12,
                color: $.colors.border,
                materials: [{ '$asset': 'GaugeShape' }],
              } },
            ]) + { rotation: { euler: [90, 0, 0] } },
            // A world canvas, a hundred units to the metre, lying face up just
            // over the pad; its rectangle's position is its local x and y.
            rect('Canvas', [w * 100, d * 100], components=[
              { type: 'Engine.Canvas', fields: { renderMode: 'WorldSpace' } },
            ], children=[
              rect('Timer', [w * 100 - 24, d * 100 - 24], id=k + 'timer', components=[
                { type: 'Engine.Image', fields: {
                  sprite: { '$asset': 'PanelIcon' },
                  type: 'Filled',
                  fillMethod: 'Vertical',
                  fillAmount: 0,
                  color: $.colors.fill,
                } },
              ]),
              rect('Level', [w * 100, 90], id=k + 'level', components=[$.text('LEVEL 1', 56, $.colors.level)]),
              // The price sits on the near half of the pad, which a player
              // standing in the middle to pay does not cover.
              rect('Prices', [w * 90, 100], pos=[0, -d * 22], id=k + 'prices', children=[
                rect('Row', [w * 86, 96], id=k + 'row', components=[
                  { type: 'PriceRender', fields: { _priceText: { '$ref': k + 'rowText' } } },
                ], children=[
                  label('Text', '', 80, $.colors.price, id=k + 'rowText'),
                ]) + { active: false },
              ]),
            ], pos=[0, 0.07]) + { position: [0, 0.07, 0], rotation: { euler: [90, 180, 0] }, scale: [0.01, 0.01, 0.01] },
          ]),
        ]),
        s.object('Sparkles', id=k + 'fx', position=[0, 0.3, 0], components=[
          { type: 'Engine.ParticleSystem', fields: {
            materials: [{ '$asset': 'ZoneSparkle' }],
            playOnAwake: false,
            loop: false,
            duration: 0.6,
            rate: 0,
            bursts: [{ time: 0, count: 24 }],
            startLifetime: [0.5, 0.9],
            startSpeed: [2, 4],
            startSize: [0.15, 0.3],
            startColor: '#ffe26a',
            endColor: [1, 0.9, 0.4, 0],
            gravity: 4,
            shape: 'Box',
            boxSize: [w * 0.8, 0.1, d * 0.8],
          } },
        ]),
      ]),
    ]),

  // A zone of another type: the same pad, with the type's own fields.
  typedZone(type, fields, name, account, prices, position, size, locked, triggerDelay, stackPercent, id, offer=true)::
    $.zone(name, account, prices, position, size, locked, triggerDelay, stackPercent, id, offer) + { components: [
      if comp.type == 'BriskTools.UnlockZone.UnlockZone' then comp { type: type, fields+: fields } else comp
      for comp in super.components
    ] },

  // A lane's revenue zone: each level-up opens the lane skin screen (unless
  // withLevelUp is false) and shows skinCam, the id of a skin view.
  revenueZone(name, account, prices, position, lane, skinCam, withLevelUp=true, size=[3, 3], locked=false, triggerDelay=0.6, stackPercent=5, id=null)::
    $.typedZone('Garage.RevenueUnlockZone', {
      _lane: { '$ref': lane },
      _skinCam: { '$ref': skinCam },
      _withLevelUp: withLevelUp,
    }, name, account, prices, position, size, locked, triggerDelay, stackPercent, id),

  // A station's worker zone: workers (ids, in hiring order) are hired and
  // raised by flow, a list of 'ActiveWorker' and 'LevelUpWorker' steps;
  // workerCam, a skin view, follows the first worker while its screen is open.
  workerZone(name, account, prices, position, workers, workerCam, flow, size=[3, 3], locked=false, triggerDelay=0.6, stackPercent=5, id=null, offer=true)::
    $.typedZone('Garage.WorkerUnlockZone', {
      _workers: [{ '$ref': w } for w in workers],
      _workerCam: { '$ref': workerCam },
      _flow: flow,
    }, name, account, prices, position, size, locked, triggerDelay, stackPercent, id, offer),
}

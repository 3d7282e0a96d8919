// The legacy zones: a pad on the ground paid once to show an object. While
// it can be bought it shows what is left of its price and a fill while the
// walker waits; once paid, the pad goes and the object stands there.
local m = import 'money.libsonnet';
local p = import 'props.libsonnet';
local s = import 'scene.libsonnet';
local z = import 'zones.libsonnet';

local rect(name, size, components=[], children=[], id=null, pos=[0, 0]) =
  s.object(name, id=id, children=children, components=[
    {
      type: 'Engine.RectTransform',
      fields: { anchorMin: [0.5, 0.5], anchorMax: [0.5, 0.5], pivot: [0.5, 0.5], anchoredPosition: pos, sizeDelta: size },
    },
  ] + components);

{
  colors:: { pad: '#e0783a', border: '#fff3c4', fill: [1, 1, 1, 0.35], price: '#ffffff', closed: '#ffd84d' },

  // A zone paid in `price` money, in stacks of `stackPercent` of it after
  // `enterTimer` seconds of waiting, that shows the object of id `unlocks`.
  zone(name, account, price, position, unlocks, size=[2.6, 2.6], stackPercent=10, enterTimer=0.5, unlockable=true)::
    local k = name + '_';
    local w = size[0], d = size[1];
    s.object(name, position=position, components=[
      { type: 'Engine.BoxCollider', fields: { isTrigger: true, size: [w, 2, d], center: [0, 1, 0] } },
      {
        type: 'BriskTools.UnlockZone.UnlockZone_OLD',
        fields: {
          _isUnlockable: unlockable,
          _account: m.account(account),
          _unlockPrice: [{ currency: { '$asset': 'Money' }, amount: price }],
          _objToUnlock: { '$ref': unlocks },
          _stackPourcent: stackPercent,
          _enterTimer: enterTimer,
          // Seconds between stacks: a pause at first, then quicker.
          _paymentCurve: { keys: [{ time: 0, value: 0.15 }, { time: 1, value: 0.05 }] },
          _curveTimer: 2,
        },
      },
    ], children=[
      s.object('Visual', components=[
        {
          type: 'BriskTools.UnlockZone.VisualZone_OLD',
          fields: {
            _levelDisplay: { '$ref': k + 'closed' },
            _priceRenderer: { '$ref': k + 'row' },
            _parentTransform: { '$ref': k + 'prices' },
            _visualFillAmount: { '$ref': k + 'timer' },
            _enterTimerDisplay: { '$ref': k + 'timer' },
          },
        },
      ], children=[
        p.box('Pad', [w, 0.05, d], $.colors.pad, position=[0, 0.025, 0], radius=0.02, castShadows=false),
        s.object('Border', position=[0, 0.06, 0], components=[
          { type: 'Engine.Rectangle', fields: {
            width: w - 0.16,
            height: d - 0.16,
            cornerRadius: 0.3,
            thickness: 0.1,
            color: $.colors.border,
            materials: [{ '$asset': 'GaugeShape' }],
          } },
        ]) + { rotation: { euler: [90, 0, 0] } },
        // A world canvas lying face up just over the pad, a hundred units to
        // the metre; its rectangle's position is its local x and y.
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
          rect('Closed', [w * 60, d * 60], id=k + 'closed', components=[
            { type: 'Engine.Image', fields: { sprite: { '$asset': 'LockIcon' }, raycastTarget: false } },
          ]),
          rect('Prices', [w * 90, 100], id=k + 'prices', children=[
            rect('Row', [w * 86, 96], id=k + 'row', components=[
              { type: 'PriceRender', fields: { _priceText: { '$ref': k + 'rowText' } } },
            ], children=[
              s.object('Text', id=k + 'rowText', components=[
                { type: 'Engine.RectTransform', fields: { anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0] } },
                z.text('', 80, $.colors.price),
              ]),
            ]) + { active: false },
          ]),
        ], pos=[0, 0.07]) + { position: [0, 0.07, 0], rotation: { euler: [90, 0, 0] }, scale: [0.01, 0.01, 0.01] },
      ]),
    ]),
}

// Pictures that the console's log lines name inline, by message type.
{ type: 'Engine.SpriteSet', fields: { sprites: [{ '$asset': n } for n in ['error', 'warning', 'log']] } }

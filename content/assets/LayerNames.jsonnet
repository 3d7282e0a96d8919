// The names of the layers the game uses, by index.
{
  type: 'Engine.LayerNames',
  fields: { names: ['Default', '', '', '', '', '', '', '', '', 'Money', 'Magnet'] },
}

// The picture the offer screen's camera draws the bonus into.
{ type: 'Engine.Texture', fields: { width: 512, height: 512, renderTarget: true } }

// Car windows: a bluish see-through surface.
{ type: 'Engine.Material', fields: { shader: 'Transparent', colors: { _BaseColor: [0.55, 0.8, 0.95, 0.6] } } }

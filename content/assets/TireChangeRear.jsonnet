// A clean car limping in on a broken rear tire.
{ type: 'Garage.CarData', fields: { _isDirty: false, _missingTire: 1 } }

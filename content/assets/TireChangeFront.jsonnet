// A clean car limping in on a broken front tire.
{ type: 'Garage.CarData', fields: { _isDirty: false, _missingTire: 0 } }

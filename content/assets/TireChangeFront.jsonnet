// A car limping in on a broken front tire.
{ type: 'Garage.CarData', fields: { _missingTire: 0 } }

// A car limping in on a broken rear tire.
{ type: 'Garage.CarData', fields: { _missingTire: 1 } }

// A dirty car with a wheel to change, yellow paint wanted and green fuel.
{ type: 'Garage.CarData', fields: { _missingTire: 0, _isBackTireInflated: true, _isFrontTireInflated: true, _paintingRequested: 'Yellow', _isFuel: false, _fuelType: 'Green' } }

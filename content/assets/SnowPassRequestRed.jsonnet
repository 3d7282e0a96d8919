// A dirty car with a wheel to change, red paint wanted and yellow fuel.
{ type: 'Garage.CarData', fields: { _missingTire: 1, _isBackTireInflated: true, _isFrontTireInflated: true, _paintingRequested: 'Red', _isFuel: false, _fuelType: 'Yellow' } }

// A dirty car with a wheel to change, blue paint wanted and red fuel.
{ type: 'Garage.CarData', fields: { _missingTire: 0, _isBackTireInflated: true, _isFrontTireInflated: true, _paintingRequested: 'Blue', _isFuel: false, _fuelType: 'Red' } }

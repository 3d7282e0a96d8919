// A dirty car with a wheel to change, green paint wanted and red fuel.
{ type: 'Garage.CarData', fields: { _missingTire: 1, _isBackTireInflated: true, _isFrontTireInflated: true, _paintingRequested: 'Green', _isFuel: false, _fuelType: 'Red' } }

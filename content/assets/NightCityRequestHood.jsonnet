// A dirty car with a dented hood, a wheel to change and green fuel wanted.
{ type: 'Garage.CarData', fields: { _repairRequested: 4, _missingTire: 0, _isBackTireInflated: true, _isFrontTireInflated: true, _isFuel: false, _fuelType: 'Green' } }

// A dirty car with a dented trunk, a wheel to change and yellow fuel wanted.
{ type: 'Garage.CarData', fields: { _repairRequested: 2, _missingTire: 1, _isBackTireInflated: true, _isFrontTireInflated: true, _isFuel: false, _fuelType: 'Yellow' } }

// A dirty car with a dented door, a wheel to change and red fuel wanted.
{ type: 'Garage.CarData', fields: { _repairRequested: 1, _missingTire: 0, _isBackTireInflated: true, _isFrontTireInflated: true, _isFuel: false, _fuelType: 'Red' } }

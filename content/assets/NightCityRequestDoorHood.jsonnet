// A dirty car with a dented door and hood, a wheel to change and red fuel wanted.
{ type: 'Garage.CarData', fields: { _repairRequested: 5, _missingTire: 1, _isBackTireInflated: true, _isFrontTireInflated: true, _isFuel: false, _fuelType: 'Red' } }

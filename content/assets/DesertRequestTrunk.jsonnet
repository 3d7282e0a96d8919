// A dirty car with a dented trunk, a wheel to change and red paint wanted.
{ type: 'Garage.CarData', fields: { _repairRequested: 2, _missingTire: 1, _isBackTireInflated: true, _isFrontTireInflated: true, _paintingRequested: 'Red' } }

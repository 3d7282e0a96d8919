// A dirty car with a dented door, a wheel to change and blue paint wanted.
{ type: 'Garage.CarData', fields: { _repairRequested: 1, _missingTire: 0, _isBackTireInflated: true, _isFrontTireInflated: true, _paintingRequested: 'Blue' } }

// A dirty car that wants green paint, a tire pumped up and green fuel.
{ type: 'Garage.CarData', fields: { _paintingRequested: 'Green', _isBackTireInflated: true, _isFuel: false, _fuelType: 'Green' } }

// A dirty car with a dented hood, its front tire flat and green fuel wanted.
{ type: 'Garage.CarData', fields: { _repairRequested: 4, _isBackTireInflated: true, _isFuel: false, _fuelType: 'Green' } }

// A dirty car with a dented trunk, its back tire flat and yellow fuel wanted.
{ type: 'Garage.CarData', fields: { _repairRequested: 2, _isFrontTireInflated: true, _isFuel: false, _fuelType: 'Yellow' } }

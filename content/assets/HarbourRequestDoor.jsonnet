// A dirty car with a dented door, both tires flat and red fuel wanted.
{ type: 'Garage.CarData', fields: { _repairRequested: 1, _isFuel: false, _fuelType: 'Red' } }

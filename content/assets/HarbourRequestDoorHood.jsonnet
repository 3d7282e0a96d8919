// A dirty car with a dented door and hood, both tires flat and yellow fuel wanted.
{ type: 'Garage.CarData', fields: { _repairRequested: 5, _isFuel: false, _fuelType: 'Yellow' } }

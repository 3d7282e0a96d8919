// A dirty car that wants yellow paint, both tires pumped up and yellow fuel.
{ type: 'Garage.CarData', fields: { _paintingRequested: 'Yellow', _isFuel: false, _fuelType: 'Yellow' } }

// A dirty car that wants blue paint, both tires pumped up and red fuel.
{ type: 'Garage.CarData', fields: { _paintingRequested: 'Blue', _isFuel: false, _fuelType: 'Red' } }

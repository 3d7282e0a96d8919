// A dirty car that wants red paint, a tire pumped up and red fuel.
{ type: 'Garage.CarData', fields: { _paintingRequested: 'Red', _isFrontTireInflated: true, _isFuel: false, _fuelType: 'Red' } }

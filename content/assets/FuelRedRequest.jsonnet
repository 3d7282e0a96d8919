// A clean customer with an empty tank who asks for red fuel.
{ type: 'Garage.CarData', fields: { _isDirty: false, _isFuel: false, _fuelType: 'Red' } }

// A clean car that wants a coat of blue.
{ type: 'Garage.CarData', fields: { _isDirty: false, _paintingRequested: 'Blue' } }

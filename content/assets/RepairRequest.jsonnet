// A clean customer whose car comes in with a door and the hood dented.
{ type: 'Garage.CarData', fields: { _isDirty: false, _repairRequested: 5 } }

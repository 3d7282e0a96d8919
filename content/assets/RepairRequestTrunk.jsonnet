// A clean customer whose car comes in with only the trunk dented.
{ type: 'Garage.CarData', fields: { _isDirty: false, _repairRequested: 2 } }

// A clean customer whose car comes in with the door, the trunk and the hood dented.
{ type: 'Garage.CarData', fields: { _isDirty: false, _repairRequested: 7 } }

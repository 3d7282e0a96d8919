// A clean customer whose car comes in asking for no repair at all.
{ type: 'Garage.CarData', fields: { _isDirty: false, _repairRequested: 0 } }

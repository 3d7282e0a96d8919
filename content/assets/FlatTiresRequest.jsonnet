// A clean customer whose two tires on the serviced side are flat.
{ type: 'Garage.CarData', fields: { _isDirty: false, _isBackTireInflated: false, _isFrontTireInflated: false } }

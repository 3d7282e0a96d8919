// The plainest customer: a dirty car that wants nothing else.
{ type: 'Garage.CarData', fields: {} }

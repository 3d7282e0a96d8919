// A car that wants a coat of blue (and the wash it would have had before).
{ type: 'Garage.CarData', fields: { _paintingRequested: 'Blue' } }

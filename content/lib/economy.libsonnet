// Each world's price curve in one place: the gate's fee and worker, and for
// each station the price that opens it, its side lanes, the three revenue
// levels of each lane, what a car pays there by level, and its workers. The
// assets that zones and lanes name are cut from these tables (see `asset`),
// and the worlds read the same numbers for their tutorials.
//
// The pacing: the first station is bought from two gate fees; early on
// something is for sale every half minute or so. A later station goes on
// sale once the one before it has its three lanes, and costs, all levels
// together, about what the world earns in three minutes by then: the
// world's income grows with each lane bought, as every car pays at each
// open lane it crosses.
// Revenue formulas are of the lane's level, from level 0 on.
local w = import 'world.libsonnet';
local z = import 'zones.libsonnet';

local station(price, top, bottom, revenue, main, topLevels, bottomLevels, workers=null) = {
  Price: [price],
  TopLanePrice: [top],
  BottomLanePrice: [bottom],
  Revenue: revenue,
  MainRevenuePrice: main,
  TopRevenuePrice: topLevels,
  BottomRevenuePrice: bottomLevels,
  [if workers != null then 'WorkerPrice']: workers,
};

{
  worlds:: {
    Meadow: {
      gate: { Fee: 10, WorkerPrice: [20] },
      // What the washing tutorial waits for: a washed car's pay.
      firstCarPay: 8,
      stations: {
        FirstStation: station(15, 70, 140, '8 + Level * (Level + 3)', [50, 120, 260], [90, 200, 380], [150, 300, 480], [40, 90, 160, 240, 340, 460]),
        PaintingStation: station(120, 100, 160, '10 + Level * (Level + 4)', [50, 110, 190], [70, 130, 220], [90, 160, 260]),
        TireInflatingStation: station(200, 170, 260, '12 + Level * (Level + 5)', [90, 180, 300], [110, 210, 340], [140, 250, 400]),
        FuelStation: station(300, 250, 380, '15 + Level * (Level + 6)', [120, 250, 420], [150, 290, 480], [190, 340, 560]),
      },
    },
    // A little dearer and better paid than Meadow all along.
    Desert: {
      gate: { Fee: 12, WorkerPrice: [25] },
      firstCarPay: 10,
      stations: {
        WashingStation: station(20, 85, 170, '10 + Level * (Level + 4)', [60, 145, 310], [110, 240, 450], [180, 360, 580], [50, 110, 190, 290, 410, 550]),
        RepairStation: station(150, 130, 200, '12 + Level * (Level + 5)', [60, 140, 240], [90, 160, 280], [110, 200, 320]),
        TireChangeStation: station(250, 210, 320, '15 + Level * (Level + 6)', [110, 220, 380], [140, 260, 420], [170, 310, 500]),
        PaintingStation: station(380, 310, 480, '18 + Level * (Level + 7)', [150, 310, 520], [190, 360, 600], [240, 420, 700]),
      },
    },
  },

  // The asset `what` of a station's table ('Revenue' gives a revenue stat,
  // anything else a price table, one whole-number price a level).
  asset(world, key, what)::
    local t = if key == 'Gate' then $.worlds[world].gate else $.worlds[world].stations[key];
    if what == 'Revenue' then w.revenue(t.Revenue)
    else if what == 'Fee' then w.revenue(std.toString(t.Fee))
    else z.prices([[['Money', p]] for p in t[what]]),

  // The first price of a table, for the tutorials' money steps.
  first(world, key, what):: (if key == 'Gate' then $.worlds[world].gate else $.worlds[world].stations[key])[what][0],

  // The name of a station's asset: world, station key and what it is.
  name(world, key, what):: world + key + what,
}

// Each world's price curve in one place: the gate's fee and worker, and for
// each station the price that opens it, its side lanes, the three revenue
// levels of each lane, what a car pays there by level, and its workers. The
// assets that zones and lanes name are cut from these tables (see `asset`),
// and the worlds read the same numbers for their tutorials.
//
// The pacing: the first station is bought from two gate fees; early on
// something is for sale every half minute or so. A later station goes on
// sale once the one before it has its three lanes, and costs, all levels
// together, about what the world earns in two minutes by then: the
// world's income grows with each lane bought, as every car pays at each
// open lane it crosses. The washing station is the long first lesson.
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
        PaintingStation: station(85, 70, 110, '10 + Level * (Level + 4)', [35, 80, 130], [50, 90, 150], [60, 110, 180], [60, 120, 190, 270, 360, 470]),
        TireInflatingStation: station(140, 120, 180, '12 + Level * (Level + 5)', [60, 125, 210], [80, 150, 240], [100, 175, 280]),
        FuelStation: station(210, 175, 270, '15 + Level * (Level + 6)', [85, 175, 295], [105, 200, 335], [135, 240, 390]),
      },
    },
    // A little dearer and better paid than Meadow all along.
    Desert: {
      gate: { Fee: 12, WorkerPrice: [25] },
      firstCarPay: 10,
      stations: {
        WashingStation: station(20, 85, 170, '10 + Level * (Level + 4)', [60, 145, 310], [110, 240, 450], [180, 360, 580], [50, 110, 190, 290, 410, 550]),
        RepairStation: station(110, 100, 150, '12 + Level * (Level + 5)', [45, 105, 180], [70, 120, 210], [80, 150, 240]),
        TireChangeStation: station(190, 160, 240, '15 + Level * (Level + 6)', [80, 165, 285], [105, 195, 315], [130, 230, 375]),
        PaintingStation: station(285, 230, 360, '18 + Level * (Level + 7)', [110, 230, 390], [140, 270, 450], [180, 315, 525], [150, 260, 380, 500, 640, 800]),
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

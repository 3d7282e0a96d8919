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
        FirstStation: station(15, 40, 85, '8 + Level * (Level + 3)', [30, 70, 155], [55, 120, 230], [90, 180, 290], [25, 55, 95, 145, 205, 275]),
        PaintingStation: station(70, 55, 90, '10 + Level * (Level + 4)', [30, 65, 105], [40, 70, 120], [50, 90, 145], [50, 95, 150, 215, 290, 375]),
        TireInflatingStation: station(70, 55, 90, '12 + Level * (Level + 5)', [30, 60, 100], [40, 70, 115], [50, 85, 135], [30, 55, 95, 135, 185, 240]),
        FuelStation: station(90, 70, 110, '15 + Level * (Level + 6)', [35, 70, 120], [45, 80, 135], [50, 95, 155], [35, 65, 105, 145, 190, 250]),
      },
    },
    // Better paid than Meadow all along, its later stations dearer, so
    // that a guided player takes a little longer over it than over Meadow.
    Desert: {
      gate: { Fee: 12, WorkerPrice: [25] },
      firstCarPay: 10,
      stations: {
        WashingStation: station(20, 40, 85, '10 + Level * (Level + 4)', [30, 70, 155], [55, 120, 225], [90, 180, 290], [25, 55, 95, 145, 205, 275]),
        RepairStation: station(65, 60, 90, '12 + Level * (Level + 5)', [25, 65, 110], [40, 70, 125], [50, 90, 145], [35, 70, 120, 180, 250, 335]),
        TireChangeStation: station(115, 95, 145, '15 + Level * (Level + 6)', [50, 100, 170], [65, 115, 190], [80, 140, 225], [40, 85, 140, 205, 280, 370]),
        PaintingStation: station(145, 115, 180, '18 + Level * (Level + 7)', [55, 115, 195], [70, 135, 225], [90, 160, 265], [75, 130, 190, 250, 320, 400]),
      },
    },
    // Paid as Desert is, its last two stations dearer still, so that a
    // guided player takes a little longer over it than over Desert.
    Harbour: {
      gate: { Fee: 12, WorkerPrice: [25] },
      firstCarPay: 10,
      stations: {
        WashingStation: station(20, 40, 85, '10 + Level * (Level + 4)', [30, 70, 155], [55, 120, 225], [90, 180, 290], [25, 55, 95, 145, 205, 275]),
        RepairStation: station(75, 70, 105, '12 + Level * (Level + 5)', [35, 75, 125], [50, 85, 140], [60, 105, 165], [40, 80, 130, 195, 270, 360]),
        TireInflatingStation: station(140, 115, 175, '15 + Level * (Level + 6)', [60, 120, 200], [80, 140, 225], [95, 170, 270], [45, 95, 155, 230, 310, 410]),
        FuelStation: station(180, 140, 220, '18 + Level * (Level + 7)', [70, 140, 235], [90, 170, 270], [110, 195, 320], [85, 145, 210, 280, 360, 450]),
      },
    },
    // A little dearer again than Desert, and a little better paid, so
    // that it takes a guided player a few minutes longer.
    SnowPass: {
      gate: { Fee: 13, WorkerPrice: [25] },
      firstCarPay: 11,
      stations: {
        WashingStation: station(24, 45, 90, '11 + Level * (Level + 4)', [30, 70, 155], [55, 120, 230], [90, 180, 295], [25, 55, 95, 145, 205, 275]),
        TireChangeStation: station(85, 75, 115, '13 + Level * (Level + 5)', [35, 80, 140], [50, 90, 155], [65, 115, 185], [45, 85, 145, 215, 295, 390]),
        PaintingStation: station(155, 130, 195, '16 + Level * (Level + 6)', [60, 130, 225], [80, 155, 255], [100, 190, 305], [90, 150, 225, 300, 380, 480]),
        FuelStation: station(210, 160, 255, '19 + Level * (Level + 7)', [80, 160, 275], [100, 190, 310], [125, 220, 365], [105, 180, 265, 350, 450, 560]),
      },
    },
    // Night city pays a little more again, and its stations cost more
    // still, so that it takes a guided player a little longer than Desert.
    NightCity: {
      gate: { Fee: 14, WorkerPrice: [30] },
      firstCarPay: 12,
      stations: {
        WashingStation: station(25, 55, 110, '12 + Level * (Level + 4)', [40, 95, 200], [70, 155, 290], [115, 230, 375], [35, 70, 125, 185, 265, 350]),
        RepairStation: station(95, 90, 130, '14 + Level * (Level + 5)', [35, 95, 160], [60, 100, 175], [70, 130, 205], [55, 100, 170, 255, 355, 470]),
        TireChangeStation: station(165, 135, 205, '17 + Level * (Level + 6)', [70, 140, 240], [95, 165, 270], [110, 200, 320], [60, 120, 200, 290, 395, 525]),
        FuelStation: station(205, 165, 255, '20 + Level * (Level + 7)', [75, 165, 275], [100, 190, 320], [130, 230, 380], [105, 185, 270, 355, 455, 565]),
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

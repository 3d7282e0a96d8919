// The VIP car of the worlds that change tires on a lift.
(import 'vip_car.libsonnet').car('CarVIPOnLift', tireChange=true)

// The VIP car of the worlds that pump tires up.
(import 'vip_car.libsonnet').car('CarVIP')

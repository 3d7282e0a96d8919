// The lane skin screen: the three looks of a revenue level and what each earns a car.
(import 'skin_screens.libsonnet').skinScreen('Menus.RevenueMenu')

// The worker skin screen: the three looks of a worker level.
(import 'skin_screens.libsonnet').skinScreen('Menus.WorkerMenu')

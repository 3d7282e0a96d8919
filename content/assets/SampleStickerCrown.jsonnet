// A sticker of the patterns sample's shelf.
(import 'patterns.libsonnet').sticker('10138c03-cd88-51c2-a583-b5157023d326', 'CROWN')

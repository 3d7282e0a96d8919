// A sticker of the patterns sample's shelf.
(import 'patterns.libsonnet').sticker('29a8549b-9bea-54f7-9266-3860ba4234ea', 'STAR')

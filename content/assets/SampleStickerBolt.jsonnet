// A sticker of the patterns sample's shelf.
(import 'patterns.libsonnet').sticker('fe153252-f8de-521c-b5be-c221102c0e96', 'BOLT')

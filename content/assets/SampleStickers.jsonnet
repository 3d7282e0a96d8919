// The patterns sample's sticker shelf, kept in its own save file.
(import 'patterns.libsonnet').stickerStore('SampleStickers', ['SampleStickerStar', 'SampleStickerBolt', 'SampleStickerCrown'])

# write_sprite_assets(ASSETS NAME FILE [BORDER])
# Writes the texture NameIconTexture for the picture FILE (relative to the
# content folder) and the sprite NameIcon over all of it; BORDER, when
# given, is the width of its corners in pixels, for nine-slicing.
function(write_sprite_assets assets name file)
    set(border "")
    if(ARGC GREATER 3 AND NOT "${ARGV3}" STREQUAL "")
        set(b ${ARGV3})
        set(border ", \"border\": {\"x\": ${b}, \"y\": ${b}, \"z\": ${b}, \"w\": ${b}}")
    endif()
    file(MAKE_DIRECTORY ${assets})
    file(WRITE ${assets}/${name}IconTexture.json
        "{\"type\": \"Engine.Texture\", \"fields\": {\"file\": \"${file}\", \"filter\": \"Trilinear\"}}\n")
    file(WRITE ${assets}/${name}Icon.json
        "{\"type\": \"Engine.Sprite\", \"fields\": {\"texture\": {\"$asset\": \"${name}IconTexture\"}${border}}}\n")
endfunction()

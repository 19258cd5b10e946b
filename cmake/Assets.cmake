# Lays out assets/ beside the programs, with a manifest that the game checks when it starts.
# The drawings are linked rather than copied, so an edit shows at the next launch without a build.
block()
    set(source ${PROJECT_SOURCE_DIR}/assets)
    set(destination ${PROJECT_BINARY_DIR}/assets)

    find_file(QUORVEL_FONT Dosis-ExtraBold.otf REQUIRED
              PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES opentype/dosis dosis OTF)

    file(MAKE_DIRECTORY ${destination})
    file(CREATE_LINK ${source}/art ${destination}/art SYMBOLIC)
    file(CREATE_LINK ${source}/content.json ${destination}/content.json SYMBOLIC)
    file(CREATE_LINK ${QUORVEL_FONT} ${destination}/Dosis-ExtraBold.otf SYMBOLIC)

    file(GLOB drawings CONFIGURE_DEPENDS RELATIVE ${source} ${source}/art/*.svg)
    set(sounds coins happy_gnome music sling smash upgrade)
    list(TRANSFORM sounds REPLACE ".+" "sounds/\\0.wav")
    string(JOIN "\n" manifest content.json Dosis-ExtraBold.otf ${drawings} ${sounds})
    file(WRITE ${destination}/manifest.txt "${manifest}\n")
endblock()

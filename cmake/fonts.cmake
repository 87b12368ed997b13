# The game asks for its fonts by three fixed file names. Each is a free font from Debian, shipped with its licence.

function(copy_font destination name source package)
    find_file(FONT_FILE_${package} ${source}
        PATHS /usr/share/fonts /usr/local/share/fonts
        PATH_SUFFIXES opentype/${package} truetype/${package}
        DOC "${source}, from the package fonts-${package}"
        NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    find_file(FONT_LICENCE_${package} fonts-${package}/copyright
        PATHS /usr/share/doc /usr/local/share/doc
        DOC "The licence of ${source}"
        NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    configure_file("${FONT_FILE_${package}}" "${destination}/${name}" COPYONLY)
    configure_file("${FONT_LICENCE_${package}}" "${destination}/licence-${package}.txt" COPYONLY)
endfunction()

# Puts the fonts and their licences in <assets>/fonts.
function(copy_fonts assets)
    copy_font("${assets}/fonts" "comicbd_1.ttf" ComicNeue-Bold.otf comic-neue)
    copy_font("${assets}/fonts" "American Purpose.otf" Dosis-ExtraBold.otf dosis)
    copy_font("${assets}/fonts" "Open 24 Display St.ttf" DSEG7Classic-Bold.ttf dseg)
endfunction()

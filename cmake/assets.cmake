# The target `assets` fills <build>/assets with everything the game loads by name.
set(ASSET_DIR "${CMAKE_BINARY_DIR}/assets")

# The children's own folder holds rig parts, which ship only inside the skeletons' atlases.
file(GLOB artFolders CONFIGURE_DEPENDS RELATIVE "${CMAKE_SOURCE_DIR}/art" "${CMAKE_SOURCE_DIR}/art/*")
list(REMOVE_ITEM artFolders children)

# Runs on every build: the exporter itself knows which pictures have changed.
add_custom_target(pictures
    COMMAND picture_exporter export art "${ASSET_DIR}/pictures" ${artFolders}
    WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}"
    COMMENT "Exporting pictures"
    VERBATIM)

file(GLOB skeletonSources CONFIGURE_DEPENDS
    "${CMAKE_SOURCE_DIR}/art/children/*.svg" "${CMAKE_SOURCE_DIR}/data/children/*")
set(rigParts "${CMAKE_BINARY_DIR}/rig_parts")
add_custom_command(OUTPUT "${rigParts}/built"
    COMMAND picture_exporter export art "${rigParts}" children
    COMMAND ${CMAKE_COMMAND} -E rm -rf "${ASSET_DIR}/skeletons"
    COMMAND skeleton_builder data/children/skeletons.rig "${rigParts}/children" "${ASSET_DIR}/skeletons"
    COMMAND ${CMAKE_COMMAND} -E touch "${rigParts}/built"
    DEPENDS picture_exporter skeleton_builder ${skeletonSources} "${CMAKE_SOURCE_DIR}/art/common/materials.svg"
    WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}"
    COMMENT "Building the children's skeletons"
    VERBATIM)
add_custom_target(skeletons DEPENDS "${rigParts}/built")

file(GLOB_RECURSE readyMade CONFIGURE_DEPENDS RELATIVE "${CMAKE_SOURCE_DIR}"
    "${CMAKE_SOURCE_DIR}/sounds/*.mp3" "${CMAKE_SOURCE_DIR}/data/*.plist")
foreach(file IN LISTS readyMade)
    configure_file("${file}" "${ASSET_DIR}/${file}" COPYONLY)
endforeach()

include(cmake/fonts.cmake)
copy_fonts("${ASSET_DIR}")

add_custom_target(assets ALL DEPENDS pictures skeletons)

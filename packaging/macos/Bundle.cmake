# The application bundle: Info.plist with the document types, the icon, the catalogues in Resources/translations, the
# modules in PlugIns, the command-line tools in MacOS/bin/macos, and at install a signature for the hardened
# runtime with our entitlements.

set(TESSARY_BUNDLED_TOOLS_DIR "" CACHE PATH "A folder with ffmpeg and yt-dlp_macos to ship inside the bundle")
set(TESSARY_CODESIGN_IDENTITY "-" CACHE STRING "The identity that signs the bundle at install; - signs ad hoc")

set(TESSARY_BUNDLE_EXECUTABLE Tessary)
configure_file(macos/Info.plist.in ${CMAKE_CURRENT_BINARY_DIR}/Info.plist @ONLY)
set_target_properties(tessary PROPERTIES
    OUTPUT_NAME ${TESSARY_BUNDLE_EXECUTABLE}
    MACOSX_BUNDLE ON
    MACOSX_BUNDLE_INFO_PLIST ${CMAKE_CURRENT_BINARY_DIR}/Info.plist
)

# iconutil wants these names, each for a picture of the size after the colon.
set(iconset ${CMAKE_CURRENT_BINARY_DIR}/Tessary.iconset)
set(icns ${CMAKE_CURRENT_BINARY_DIR}/Tessary.icns)
set(iconset_commands COMMAND ${CMAKE_COMMAND} -E make_directory ${iconset})
foreach(entry 16x16:16 16x16@2x:32 32x32:32 32x32@2x:64 128x128:128 128x128@2x:256 256x256:256 256x256@2x:512
              512x512:512)
    string(REPLACE ":" ";" entry ${entry})
    list(GET entry 0 name)
    list(GET entry 1 size)
    set(png ${CMAKE_CURRENT_SOURCE_DIR}/icons/tessary-${size}.png)
    list(APPEND icon_pngs ${png})
    list(APPEND iconset_commands COMMAND ${CMAKE_COMMAND} -E copy ${png} ${iconset}/icon_${name}.png)
endforeach()
add_custom_command(OUTPUT ${icns}
    ${iconset_commands}
    COMMAND iconutil --convert icns --output ${icns} ${iconset}
    DEPENDS ${icon_pngs}
    VERBATIM
)
target_sources(tessary PRIVATE ${icns})
set_source_files_properties(${icns} TARGET_DIRECTORY tessary PROPERTIES
    GENERATED TRUE MACOSX_PACKAGE_LOCATION Resources
)

target_sources(tessary PRIVATE ${catalogues})
set_source_files_properties(${catalogues} TARGET_DIRECTORY tessary PROPERTIES
    GENERATED TRUE MACOSX_PACKAGE_LOCATION Resources/translations
)

install(TARGETS tessary BUNDLE DESTINATION .)
get_property(modules GLOBAL PROPERTY TESSARY_MODULES)
install(TARGETS ${modules} LIBRARY DESTINATION ${TESSARY_BUNDLE_EXECUTABLE}.app/Contents/PlugIns)
set(bundle "\${CMAKE_INSTALL_PREFIX}/${TESSARY_BUNDLE_EXECUTABLE}.app")
if(TESSARY_BUNDLED_TOOLS_DIR)
    install(PROGRAMS ${TESSARY_BUNDLED_TOOLS_DIR}/ffmpeg ${TESSARY_BUNDLED_TOOLS_DIR}/yt-dlp_macos
        DESTINATION ${TESSARY_BUNDLE_EXECUTABLE}.app/Contents/MacOS/bin/macos
    )
endif()

# The tools and the modules inside are signed before the bundle that seals them.
set(entitlements ${CMAKE_CURRENT_SOURCE_DIR}/macos/Tessary.entitlements)
install(CODE "
    file(GLOB tools \"${bundle}/Contents/MacOS/bin/macos/*\" \"${bundle}/Contents/PlugIns/*\")
    foreach(signed IN LISTS tools ITEMS \"${bundle}\")
        execute_process(
            COMMAND codesign --force --timestamp=none --options runtime
                --entitlements \"${entitlements}\" --sign \"${TESSARY_CODESIGN_IDENTITY}\" \"\${signed}\"
            COMMAND_ERROR_IS_FATAL ANY
        )
    endforeach()
")

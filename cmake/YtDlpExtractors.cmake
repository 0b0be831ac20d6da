# Embeds ":/resources/ytdlp/extractors.json": the URL patterns of the installed yt-dlp, which decide what links it gets.

find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(YTDLP_PROGRAM yt-dlp REQUIRED)

set(extractors_script ${CMAKE_CURRENT_LIST_DIR}/ytdlp_extractors.py)
set(extractors_file ${CMAKE_CURRENT_BINARY_DIR}/extractors.json)
add_custom_command(OUTPUT ${extractors_file}
    COMMAND Python3::Interpreter -B ${extractors_script} ${YTDLP_PROGRAM} ${extractors_file}
    DEPENDS ${extractors_script} ${YTDLP_PROGRAM}
    COMMENT "Listing the URL patterns of yt-dlp"
    VERBATIM
)
qt_add_resources(${TESSARY_LIBRARY} ytdlp_extractors
    PREFIX /resources/ytdlp BASE ${CMAKE_CURRENT_BINARY_DIR} FILES ${extractors_file}
)

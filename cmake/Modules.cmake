# How folders become targets. Each folder is compiled as a unit of its own, with its own unity sources and moc run, so
# that a change rebuilds little; its objects then join the library that was declared above it.

# Declares the static library that the tessary_sources() calls in this folder and below add to.
function(tessary_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "DEPENDS")

    add_library(${name}_usage INTERFACE)
    target_include_directories(${name}_usage INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name}_usage INTERFACE ${arg_DEPENDS})

    add_library(${name} STATIC)
    target_link_libraries(${name} PUBLIC ${name}_usage)
    set(TESSARY_LIBRARY ${name} PARENT_SCOPE)
endfunction()

# The current folder as a target name: app/canvas/undo gives app_canvas_undo.
function(tessary_folder_target result)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(MAKE_C_IDENTIFIER ${folder} name)
    set(${result} ${name} PARENT_SCOPE)
endfunction()

# Lists the current folder's sources and headers.
function(tessary_sources)
    tessary_folder_target(target)
    if(NOT TARGET ${target})
        add_library(${target} OBJECT)
        set_target_properties(${target} PROPERTIES LINKER_LANGUAGE CXX OPTIMIZE_DEPENDENCIES ON)
        target_link_libraries(${target} PRIVATE ${TESSARY_LIBRARY}_usage)
        target_sources(${TESSARY_LIBRARY} PRIVATE $<TARGET_OBJECTS:${target}>)
    endif()
    target_sources(${target} PRIVATE ${ARGN})
endfunction()

# Embeds every file under the current folder's resources/ as ":/resources/...".
function(tessary_resources)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} resources/*)
    if(files)
        qt_add_resources(${TESSARY_LIBRARY} ${TESSARY_LIBRARY}_files PREFIX / FILES ${files})
    endif()
endfunction()

# Where an installation puts the modules that the program loads on first use (framework/platform/Modules.h): beside
# the programs in the build tree, the tests among them; in lib/tessary on Linux, in PlugIns in the macOS bundle.
include(GNUInstallDirs)
set(TESSARY_MODULE_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/tessary)

# Declares a module of the program: a library loaded at run time, which packaging installs with the program. The
# library that this folder's sources join, the one that holds the module's loader, builds it too.
function(tessary_module name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS")
    add_library(${name} MODULE ${arg_SOURCES})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
    add_dependencies(${TESSARY_LIBRARY} ${name})
    # A module may otherwise leave symbols undefined, and fail only when loaded. Clang's sanitizers and libFuzzer
    # live in the program alone, which gives the modules it loads their symbols.
    set(clang_sanitized FALSE)
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang" AND (TESSARY_SANITIZE OR TESSARY_BUILD_FUZZERS))
        set(clang_sanitized TRUE)
    endif()
    if(NOT APPLE AND NOT clang_sanitized)
        target_link_options(${name} PRIVATE LINKER:--no-undefined)
    endif()
    set_target_properties(${name} PROPERTIES
        CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
        LIBRARY_OUTPUT_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}
    )
    set_property(GLOBAL APPEND PROPERTY TESSARY_MODULES ${name})
endfunction()

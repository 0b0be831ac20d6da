# Luau, built by cargo from the crate that carries its sources (cmake/luau/), into the build tree. Its headers are
# taken from the crate's own folder in cargo's cache, where `cargo metadata` finds it; nothing of Luau is kept in the
# repository. Once the crate is in cargo's cache, configuring and building need no network.

find_program(CARGO_EXECUTABLE cargo HINTS $ENV{CARGO_HOME}/bin $ENV{HOME}/.cargo/bin)
if(NOT CARGO_EXECUTABLE)
    message(FATAL_ERROR "Luau is built with cargo, which was not found; scripts/setup installs it.")
endif()
set(TESSARY_CARGO_JOBS 4 CACHE STRING "Compiler jobs of the cargo build of Luau")

set(luau_manifest ${PROJECT_SOURCE_DIR}/cmake/luau/Cargo.toml)
set(luau_build_dir ${PROJECT_BINARY_DIR}/luau)

# Offline first, so that a machine without network configures from the cache; else fetch what is missing.
set(luau_metadata_command ${CARGO_EXECUTABLE} metadata --format-version 1 --locked --manifest-path ${luau_manifest})
execute_process(COMMAND ${luau_metadata_command} --offline
    OUTPUT_VARIABLE luau_metadata ERROR_VARIABLE luau_error RESULT_VARIABLE luau_result)
if(NOT luau_result EQUAL 0)
    message(STATUS "Fetching the Luau crate with cargo")
    execute_process(COMMAND ${luau_metadata_command}
        OUTPUT_VARIABLE luau_metadata ERROR_VARIABLE luau_error RESULT_VARIABLE luau_result)
endif()
if(NOT luau_result EQUAL 0)
    message(FATAL_ERROR "Could not fetch Luau's sources (the crate luau0-src) with cargo, and they are not in "
                        "cargo's cache; build once where the crate registry can be reached. Cargo said:\n${luau_error}")
endif()

string(JSON luau_package_count LENGTH "${luau_metadata}" packages)
math(EXPR luau_last_package "${luau_package_count} - 1")
foreach(index RANGE ${luau_last_package})
    string(JSON name GET "${luau_metadata}" packages ${index} name)
    if(name STREQUAL "luau0-src")
        string(JSON luau_crate_manifest GET "${luau_metadata}" packages ${index} manifest_path)
        string(JSON luau_crate_version GET "${luau_metadata}" packages ${index} version)
    endif()
endforeach()
if(NOT luau_crate_manifest)
    message(FATAL_ERROR "cargo metadata of ${luau_manifest} lists no package luau0-src")
endif()
get_filename_component(luau_source_dir ${luau_crate_manifest} DIRECTORY)
set(luau_source_dir ${luau_source_dir}/luau)
message(STATUS "Luau: ${luau_crate_version} from ${luau_source_dir}")

# The parts the engine links, in the order a static link needs; the crate's build makes a few more.
set(luau_lib_dir ${luau_build_dir}/lib/luau-build)
set(luau_libs)
foreach(lib luauvm luaucompiler luaubytecode luauast luaucommon)
    list(APPEND luau_libs ${luau_lib_dir}/${CMAKE_STATIC_LIBRARY_PREFIX}${lib}${CMAKE_STATIC_LIBRARY_SUFFIX})
endforeach()

# A debug build gets Luau's own assertions, which catch a wrong use of its API where it happens. The crate's build
# leaves them on unless NDEBUG is defined, and in a release build they cost scripts a good part of their time.
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
    set(luau_profile)
    set(luau_cxxflags)
else()
    set(luau_profile --release)
    set(luau_cxxflags -DNDEBUG)
endif()
set(luau_compiler ${CMAKE_CXX_COMPILER})
if(CCACHE_PROGRAM)
    set(luau_compiler "${CCACHE_PROGRAM} ${CMAKE_CXX_COMPILER}")
endif()
add_custom_command(
    OUTPUT ${luau_libs}
    COMMAND ${CMAKE_COMMAND} -E env TESSARY_LUAU_OUT_DIR=${luau_build_dir}/lib "CXX=${luau_compiler}"
            CCACHE_NOHASHDIR=1 "LUAU_CXXFLAGS=${luau_cxxflags}" --unset=CXXFLAGS
            ${CARGO_EXECUTABLE} build --quiet --locked -j ${TESSARY_CARGO_JOBS} ${luau_profile}
            --manifest-path ${luau_manifest} --target-dir ${luau_build_dir}/cargo
    DEPENDS ${luau_manifest} ${PROJECT_SOURCE_DIR}/cmake/luau/Cargo.lock ${PROJECT_SOURCE_DIR}/cmake/luau/build.rs
    COMMENT "Building Luau ${luau_crate_version} with cargo"
    VERBATIM
)
add_custom_target(luau_libraries DEPENDS ${luau_libs})

add_library(luau INTERFACE)
target_include_directories(luau SYSTEM INTERFACE ${luau_source_dir}/VM/include ${luau_source_dir}/Compiler/include)
# As cmake/luau/build.rs compiles Luau: a C interface, three-component vectors, and the C stack limit, from which lua.h
# derives the pseudo-indices of the registry and the globals.
target_compile_definitions(luau INTERFACE "LUA_API=extern \"C\"" "LUACODE_API=extern \"C\"" LUA_VECTOR_SIZE=3
                                          LUAI_MAXCSTACK=1000000)
target_link_libraries(luau INTERFACE ${luau_libs})
add_dependencies(luau luau_libraries)

# Language level, warnings, and the tools that make builds quick where they are installed.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)
set(CMAKE_AUTOGEN_PARALLEL 2)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Designated initialisers that leave fields at their defaults are the house style for tables.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
if(TESSARY_WERROR)
    add_compile_options(-Werror)
endif()

if(TESSARY_BUILD_FUZZERS)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "The fuzz targets need clang's libFuzzer; configure with CMAKE_CXX_COMPILER=clang++")
    endif()
    # Everything is instrumented for coverage; only the fuzz targets link libFuzzer's main().
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
elseif(TESSARY_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# Clang leaves the atomics of small structs (std::atomic<QSize>) to libatomic, where GCC inlines them.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang" AND NOT APPLE)
    link_libraries(atomic)
endif()

# Objects that hold no absolute path can be shared between checkouts. Precompiled headers would spoil that.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=../..)
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE_PROGRAM})
endif()

if(NOT APPLE)
    include(CheckLinkerFlag)
    check_linker_flag(CXX -fuse-ld=mold TESSARY_HAS_MOLD)
    if(TESSARY_HAS_MOLD)
        add_link_options(-fuse-ld=mold)
    endif()
endif()

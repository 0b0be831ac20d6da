find_package(Qt6 REQUIRED COMPONENTS Test)
find_package(GTest REQUIRED)
include(GoogleTest)

# Lists the current folder's tests. tests/app/canvas gives the executable test_app_canvas, whose cases carry the labels
# "app" and "canvas" and each run in a process of their own. Tests under tests/framework see only the framework.
# The suites named after MINIMAL_PLATFORM run together under the minimal platform instead, in one test of their own:
# the offscreen one ends every drag at once, and the minimal one runs the platform's drag loop.
function(tessary_tests)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "MINIMAL_PLATFORM")
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
    string(MAKE_C_IDENTIFIER test_${folder} target)
    if(NOT TARGET ${target})
        add_executable(${target})
        set_target_properties(${target} PROPERTIES OPTIMIZE_DEPENDENCIES ON)
        if(folder MATCHES "^app")
            target_link_libraries(${target} PRIVATE app_test_main)
        else()
            target_link_libraries(${target} PRIVATE framework_test_main)
        endif()
        set(offscreen "*")
        if(arg_MINIMAL_PLATFORM)
            list(TRANSFORM arg_MINIMAL_PLATFORM APPEND ".*" OUTPUT_VARIABLE suites)
            string(JOIN ":" suites ${suites})
            set(offscreen "-${suites}")
        endif()
        gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 TEST_LIST ${target}_cases
                             TEST_FILTER ${offscreen})

        # gtest_discover_tests() cannot pass on a list of labels.
        string(REPLACE "/" ";" labels ${folder})
        foreach(suite IN LISTS arg_MINIMAL_PLATFORM)
            add_test(NAME ${suite}.OnTheMinimalPlatform COMMAND ${target} --gtest_filter=${suite}.*)
            set_tests_properties(${suite}.OnTheMinimalPlatform PROPERTIES ENVIRONMENT TESSARY_TEST_PLATFORM=minimal LABELS
                                                                 "${labels}" TIMEOUT 300)
        endforeach()
        set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}_properties.cmake)
        file(CONFIGURE OUTPUT ${script} @ONLY CONTENT [[
            if(@target@_cases)
                set_tests_properties(${@target@_cases} PROPERTIES LABELS "@labels@" TIMEOUT 300)
            endif()
        ]])
        set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
    endif()
    target_sources(${target} PRIVATE ${arg_UNPARSED_ARGUMENTS})
endfunction()

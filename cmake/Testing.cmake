find_package(Qt6 REQUIRED COMPONENTS Test)
find_package(GTest REQUIRED)
include(GoogleTest)

# Lists the current folder's tests. tests/app/canvas gives the executable test_app_canvas, whose cases carry the labels
# "app" and "canvas" and each run in a process of their own. Tests under tests/framework see only the framework.
function(tessary_tests)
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
        gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 TEST_LIST ${target}_cases)

        # gtest_discover_tests() cannot pass on a list of labels.
        string(REPLACE "/" ";" labels ${folder})
        set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}_properties.cmake)
        file(CONFIGURE OUTPUT ${script} @ONLY CONTENT [[
            if(@target@_cases)
                set_tests_properties(${@target@_cases} PROPERTIES LABELS "@labels@" TIMEOUT 300)
            endif()
        ]])
        set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
    endif()
    target_sources(${target} PRIVATE ${ARGN})
endfunction()

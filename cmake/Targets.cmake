# Makes every source in the current folder and below into one static library.
# EXCEPT names a subfolder that is a library of its own.
function(quorvel_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" EXCEPT "")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    if(layer_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "^${layer_EXCEPT}/")
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()

# Makes the sources in tests/<folder> into one test program, linked to the given libraries.
function(quorvel_tests folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
    add_executable(${folder}_tests ${sources})
    target_include_directories(${folder}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${folder}_tests PRIVATE ${ARGN} GTest::gmock_main)
    target_precompile_headers(${folder}_tests PRIVATE <gmock/gmock.h>)
    gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 300)
endfunction()

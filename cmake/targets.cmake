# How a folder becomes a library, a program or a set of tests.
include(GoogleTest)

# bubblewick_library(NAME [LIBRARY...]): every source below the current folder but main.cpp.
function(bubblewick_library name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR PARENT_PATH include_root)
    target_include_directories(${name} PUBLIC ${include_root})
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# bubblewick_program(NAME [LIBRARY...]): the current folder's main.cpp.
function(bubblewick_program name)
    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE CLI11::CLI11 ${ARGN})
endfunction()

# bubblewick_tests(FOLDER [LIBRARY...]): every source below tests/FOLDER, as the program FOLDER_tests.
function(bubblewick_tests folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_executable(${folder}_tests ${sources})
    set_target_properties(${folder}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    target_link_libraries(${folder}_tests PRIVATE test_support GTest::gtest_main ${ARGN})
    gtest_discover_tests(${folder}_tests TEST_PREFIX ${folder}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()

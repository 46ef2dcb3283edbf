# One helper for every layer's library, so that each target gets the single include root.
function(pressvane_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()

# One test target per subsystem folder; each runs through CTest with its tests listed one by one.
function(pressvane_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE PRESSVANE_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures"
                                              PRESSVANE_DEFAULT_DATA="${PROJECT_SOURCE_DIR}/data/default")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 120)
endfunction()

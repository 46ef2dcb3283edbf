# One helper for every layer's library, so that each target gets the single include root.
function(pressvane_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()

# Registers a GoogleTest program with CTest as SHARDS processes, each running every SHARDS-th of its
# tests (GoogleTest's own sharding), named <PREFIX><target>.<k>of<SHARDS>. A process per test would
# start the program's sanitized libraries some 1,500 times, which costs more than the tests do;
# within a process every test still starts from a fresh application. One test alone runs as
# `<target> --gtest_filter=Suite.Name`.
function(pressvane_add_shards target)
  cmake_parse_arguments(S "" "SHARDS;TIMEOUT;PREFIX" "ENVIRONMENT" ${ARGN})
  if(NOT S_SHARDS)
    set(S_SHARDS 1)
  endif()
  if(NOT S_TIMEOUT)
    set(S_TIMEOUT 900)
  endif()
  foreach(k RANGE 1 ${S_SHARDS})
    math(EXPR index "${k} - 1")
    set(test_name "${S_PREFIX}${target}.${k}of${S_SHARDS}")
    add_test(NAME ${test_name} COMMAND ${target} --gtest_color=no)
    set(environment GTEST_TOTAL_SHARDS=${S_SHARDS} GTEST_SHARD_INDEX=${index} ${S_ENVIRONMENT})
    set_tests_properties(${test_name} PROPERTIES TIMEOUT ${S_TIMEOUT} ENVIRONMENT "${environment}")
  endforeach()
endfunction()

# One test target per subsystem folder, run through CTest in SHARDS processes (default 2).
function(pressvane_test name)
  cmake_parse_arguments(T "" "SHARDS" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE PRESSVANE_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures"
                                              PRESSVANE_DEFAULT_DATA="${PROJECT_SOURCE_DIR}/data/default")
  if(NOT T_SHARDS)
    set(T_SHARDS 2)
  endif()
  pressvane_add_shards(${name} SHARDS ${T_SHARDS})
endfunction()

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

# Precompiled headers. Most of a translation unit's compile time here goes to parsing the standard
# library's, GoogleTest's and Qt's headers, the same for every file; they are compiled once per
# build in a few sets, each by a small object library of its own, and every library and program
# reuses the set that fits what it links. Only the system's headers go in: the project's own change
# with the code, and a change to one of them would compile every file again.
set(pressvane_pch_std
  <algorithm> <array> <cmath> <cstddef> <cstdint> <cstring> <functional> <limits> <map> <memory>
  <optional> <set> <stdexcept> <string> <string_view> <unordered_map> <utility> <vector>)
set(pressvane_pch_test <gtest/gtest.h> <gmock/gmock.h>)
set(pressvane_pch_qt
  <QAbstractButton> <QApplication> <QComboBox> <QDir> <QFile> <QFileInfo> <QImage> <QLabel>
  <QLineEdit> <QMenu> <QMessageBox> <QPainter> <QPointer> <QPushButton> <QString> <QTextDocument>
  <QTimer> <QWidget>)

function(pressvane_pch_set name)
  cmake_parse_arguments(P "" "" "HEADERS;LIBS;OPTIONS" ${ARGN})
  add_library(${name} OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch/anchor.cpp)
  target_link_libraries(${name} PRIVATE ${P_LIBS})
  if(P_OPTIONS)
    set_target_properties(${name} PROPERTIES COMPILE_OPTIONS "${P_OPTIONS}")
  endif()
  # Qt's "slots", "signals" and "emit" would otherwise be macros in every file that uses the set.
  if(P_LIBS MATCHES "Qt6::")
    target_compile_definitions(${name} PRIVATE QT_NO_KEYWORDS)
  endif()
  target_precompile_headers(${name} PRIVATE ${P_HEADERS})
  # Without the headers' times in it, a set restored by the compiler cache into another clone still
  # matches its headers.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_compile_options(${name} PRIVATE -Xclang -fno-pch-timestamp)
  endif()
endfunction()

# Every library and program below the given folders reuses one set: Qt's where it links the front
# end or Qt, GoogleTest's where it links GoogleTest, the standard library's otherwise, each with
# the other sets' headers it needs. A program that turns a sanitizer off for itself gets a set of
# its own compiled with its options, since a set and its users must agree on them.
function(pressvane_precompile_headers)
  # GCC 12 reports its optimiser's warnings (-Wstringop-overflow in std::string's copies) inside
  # system headers that come from a precompiled header, where it leaves them out otherwise; its
  # builds keep the plain headers (the GCC check of scripts/test compiles in batches instead).
  if(NOT PRESSVANE_PCH OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    return()
  endif()
  if(PRESSVANE_GUI)
    find_package(Qt6 REQUIRED COMPONENTS Widgets)
  endif()
  set(folders ${ARGN})
  set(targets)
  while(folders)
    list(POP_FRONT folders folder)
    get_property(here DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(below DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND targets ${here})
    list(APPEND folders ${below})
  endwhile()
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    get_target_property(libs ${target} LINK_LIBRARIES)
    set(kind std)
    set(headers ${pressvane_pch_std})
    set(set_libs)
    if(libs MATCHES "(^|;)(GTest::[a-z_]+|pv_testsupport)(;|$)")
      set(kind test)
      list(APPEND headers ${pressvane_pch_test})
      list(APPEND set_libs GTest::gmock)
    endif()
    if(PRESSVANE_GUI AND libs MATCHES "(^|;)(pv_gui|Qt6::[A-Za-z]+)(;|$)")
      string(PREPEND kind qt_)
      list(APPEND headers ${pressvane_pch_qt})
      list(APPEND set_libs Qt6::Widgets)
    endif()
    set(name pv_pch_${kind})
    get_target_property(options ${target} COMPILE_OPTIONS)
    if(options MATCHES "(^|;)-fno-sanitize=")
      set(name pv_pch_${kind}_${target})
      pressvane_pch_set(${name} HEADERS ${headers} LIBS ${set_libs} OPTIONS ${options})
    elseif(NOT TARGET ${name})
      pressvane_pch_set(${name} HEADERS ${headers} LIBS ${set_libs})
    endif()
    target_precompile_headers(${target} REUSE_FROM ${name})
    if(kind MATCHES "^qt_")
      target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS)
    endif()
  endforeach()
endfunction()

# A unity build (CMAKE_UNITY_BUILD, as the GCC check of scripts/test configures it) compiles the
# files of a target in batches. Files whose own file-local names meet another file's in a batch are
# listed in cmake/unity_alone.txt and compiled alone.
function(pressvane_unity_alone)
  if(NOT CMAKE_UNITY_BUILD)
    return()
  endif()
  file(STRINGS ${PROJECT_SOURCE_DIR}/cmake/unity_alone.txt alone REGEX "^[^#]")
  list(TRANSFORM alone PREPEND ${PROJECT_SOURCE_DIR}/)
  set(folders ${ARGN})
  while(folders)
    list(POP_FRONT folders folder)
    get_property(here DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(below DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${below})
    foreach(target IN LISTS here)
      get_target_property(sources ${target} SOURCES)
      get_target_property(source_dir ${target} SOURCE_DIR)
      foreach(source IN LISTS sources)
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} NORMALIZE OUTPUT_VARIABLE path)
        if(path IN_LIST alone)
          set_source_files_properties(${path} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
        endif()
      endforeach()
    endforeach()
  endwhile()
endfunction()

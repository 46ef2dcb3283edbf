# The one door between the subsystems and the windows. No file of src/startup, src/jobs,
# src/costing and src/paperwork includes a header of src/windows or reaches a window object
# (FormN->, Form3b->, reportN->, report1_p->, any letter case); the views (*_view.cpp) are the one
# way through. Every window lives under src/windows, so there is no other exception.
#
# A file that breaks a rule fails the test; failures print the number of uses per file.
#   cmake -DSOURCE_DIR=<checkout> -P window_door.cmake

cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
    message(FATAL_ERROR "window_door.cmake: SOURCE_DIR is not set")
endif()

set(files)
foreach(folder startup jobs costing paperwork)
    file(GLOB_RECURSE found RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/src/${folder}/*.h" "${SOURCE_DIR}/src/${folder}/*.cpp")
    list(APPEND files ${found})
endforeach()
list(SORT files)

set(failures 0)
set(includersNow)
set(reachersNow)
set(counts)
set(totalReaches 0)
foreach(file IN LISTS files)
    get_filename_component(name "${file}" NAME)
    if(name MATCHES "_view\\.cpp$")
        continue()
    endif()
    file(READ "${SOURCE_DIR}/${file}" text)
    string(TOLOWER "${text}" text)
    string(REGEX MATCHALL "(^|\n)[ \t]*#[ \t]*include[ \t]*[<\"]windows/" includes "${text}")
    string(REGEX MATCHALL "(^|[^a-z0-9_])(form[0-9]+[a-z]?|report[0-9]+[a-z]*(_p)?)->" reaches "${text}")
    list(LENGTH includes includeCount)
    list(LENGTH reaches reachCount)
    if(includeCount GREATER 0 OR reachCount GREATER 0)
        list(APPEND counts "  ${file}: ${reachCount} window object(s), ${includeCount} window header(s)")
        math(EXPR totalReaches "${totalReaches} + ${reachCount}")
    endif()
    if(includeCount GREATER 0)
        list(APPEND includersNow "${file}")
        message(SEND_ERROR "${file}: includes ${includeCount} header(s) of src/windows; only *_view.cpp files may")
        math(EXPR failures "${failures} + 1")
    endif()
    if(reachCount GREATER 0)
        list(APPEND reachersNow "${file}")
        message(SEND_ERROR "${file}: ${reachCount} use(s) of a window object; only *_view.cpp files may reach a window")
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()

list(LENGTH includersNow includers)
list(LENGTH reachersNow reachers)
message(STATUS "Files including window headers: ${includers}; files reaching windows: ${reachers} (${totalReaches} uses)")
if(failures GREATER 0)
    list(JOIN counts "\n" countLines)
    message(STATUS "Uses per file:\n${countLines}")
    message(FATAL_ERROR "${failures} file(s) break the rules of the door between the subsystems and the windows")
endif()

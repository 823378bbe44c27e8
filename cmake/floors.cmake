# The floors of src/ as libraries, read from src/floors.txt: each floor's files go into the library
# varkel_floor_NAME, which links only the floors that the floor may include. A core floor links no Qt (the
# configuration stops when one would); a Qt floor links Qt 6 and compiles the shared Qt headers once for all
# Qt floors. The program floor is the executable `varkel`.
#
# Every header of a core or Qt floor is also compiled once on its own, on its floor (the object library
# varkel_headers_NAME, one generated one-line source a header), so that the compiler's record charges what a
# header opens to the header's own floor, whichever floor's files open it.
#
# What this does not do: every floor compiles with all of src/ on its include path, and the libraries end
# up in one program, so an include or a call that reaches upward still compiles and links. The floor guard
# is tests/tools/floor_guard_test.cpp, which checks the headers each floor's compile really opened (the
# compiler's dependency lists, as Ninja keeps them or as .o.d files beside the objects) against
# src/floors.txt.

# How closely a pattern of src/floors.txt names a file (relative to src/): -1 not at all, a folder by its
# depth, a pattern of names above any folder.
function(varkel_floor_match file pattern out)
    set(score -1)
    if(pattern MATCHES "/$")
        string(LENGTH "${pattern}" length)
        string(SUBSTRING "${file}" 0 ${length} head)
        if(head STREQUAL pattern)
            set(score ${length})
        endif()
    else()
        string(REGEX REPLACE "([][.+?^$()|\\\\])" "\\\\\\1" regex "${pattern}")
        string(REPLACE "*" "[^/]*" regex "${regex}")
        if(file MATCHES "^${regex}$")
            set(score 100000)
        endif()
    endif()
    set(${out} ${score} PARENT_SCOPE)
endfunction()

# Reads the table: VARKEL_FLOORS (names from the ground up), and per floor VARKEL_FLOOR_KIND_NAME,
# VARKEL_FLOOR_FILES_NAME, VARKEL_FLOOR_MAY_NAME (floors and single headers) and VARKEL_FLOOR_SYSTEM_NAME
# (system libraries); VARKEL_FLOOR_BODIES, the headers that are not compiled on their own.
function(varkel_read_floors table)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
    file(STRINGS ${table} lines)
    set(floors)
    set(bodies)
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "#.*" "" line "${line}")
        string(STRIP "${line}" line)
        if(line STREQUAL "" OR line MATCHES "^library[ \t]")
            continue()
        endif()
        if(line MATCHES "^body[ \t]+([^ \t]+)$")
            list(APPEND bodies ${CMAKE_MATCH_1})
            continue()
        endif()
        if(NOT line MATCHES "^([^:]*):(.*)$")
            message(FATAL_ERROR "${table}: a floor's line needs a colon before what it may include: ${line}")
        endif()
        separate_arguments(left UNIX_COMMAND "${CMAKE_MATCH_1}")
        separate_arguments(may UNIX_COMMAND "${CMAKE_MATCH_2}")
        list(POP_FRONT left name kind)
        list(APPEND floors ${name})
        set(system ${may})
        list(FILTER system INCLUDE REGEX "^<.*>$")
        list(TRANSFORM system REPLACE "^<(.*)>$" "\\1")
        list(FILTER may EXCLUDE REGEX "^<.*>$")
        set(VARKEL_FLOOR_KIND_${name} ${kind} PARENT_SCOPE)
        set(VARKEL_FLOOR_FILES_${name} ${left} PARENT_SCOPE)
        set(VARKEL_FLOOR_MAY_${name} ${may} PARENT_SCOPE)
        set(VARKEL_FLOOR_SYSTEM_${name} ${system} PARENT_SCOPE)
    endforeach()
    set(VARKEL_FLOORS ${floors} PARENT_SCOPE)
    set(VARKEL_FLOOR_BODIES ${bodies} PARENT_SCOPE)
endfunction()

varkel_read_floors(${PROJECT_SOURCE_DIR}/src/floors.txt)

# The floor that names a file of src/ most closely.
function(varkel_floor_of rel out)
    set(best -1)
    set(owner)
    foreach(floor IN LISTS VARKEL_FLOORS)
        foreach(pattern IN LISTS VARKEL_FLOOR_FILES_${floor})
            varkel_floor_match("${rel}" "${pattern}" score)
            if(score GREATER best)
                set(best ${score})
                set(owner ${floor})
            endif()
        endforeach()
    endforeach()
    if(NOT owner)
        message(FATAL_ERROR "src/${rel} lies on no floor of src/floors.txt")
    endif()
    set(${out} ${owner} PARENT_SCOPE)
endfunction()

# Every source file and every header to its floor.
file(GLOB_RECURSE VARKEL_ALL_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cpp)
foreach(file IN LISTS VARKEL_ALL_SOURCES)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/src ${file})
    varkel_floor_of("${rel}" owner)
    list(APPEND VARKEL_FLOOR_SOURCES_${owner} ${file})
endforeach()
file(GLOB_RECURSE VARKEL_ALL_HEADERS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.h ${PROJECT_SOURCE_DIR}/src/*.hpp)
foreach(file IN LISTS VARKEL_ALL_HEADERS)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/src ${file})
    varkel_floor_of("${rel}" owner)
    if(NOT rel IN_LIST VARKEL_FLOOR_BODIES)
        list(APPEND VARKEL_FLOOR_HEADERS_${owner} ${rel})
    endif()
endforeach()

find_package(Qt6 REQUIRED COMPONENTS Widgets PrintSupport)
# The database update's transfers (libcurl) and the print jobs (libcups, which answers whether the print
# server took a job) are the platform layer's alone: src/floors.txt names the system libraries each floor
# may include, and a floor links those.
find_package(CURL REQUIRED)
find_package(Cups REQUIRED)
# The airport database's integrity record takes its SHA-256 digest from libcrypto (OpenSSL).
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
set(VARKEL_SYSTEM_LIBRARY_qt Qt6::Widgets Qt6::PrintSupport)
set(VARKEL_SYSTEM_LIBRARY_curl CURL::libcurl)
set(VARKEL_SYSTEM_LIBRARY_cups Cups::Cups)
set(VARKEL_SYSTEM_LIBRARY_crypto OpenSSL::Crypto)
set(CMAKE_AUTOMOC ON)

# Reading the Qt headers was most of a window file's compile time: the ones the platform layer and the windows
# share are compiled once, for the platform layer, and every other Qt floor reuses them (the window tests
# use the same list).
set(VARKEL_QT_PRECOMPILED_HEADERS <QApplication> <QMainWindow> <QWidget> <QLabel> <QLineEdit> <QPushButton>
    <QComboBox> <QTextEdit> <QPlainTextEdit> <QTextDocument> <QTextCursor> <QPainter> <QImage> <QTimer>
    <QPointer> <string> <vector> <functional>)

set(VARKEL_CORE_FLOORS)
set(VARKEL_QT_FLOORS)
set(VARKEL_PCH_FLOOR)
set(below)
foreach(floor IN LISTS VARKEL_FLOORS)
    set(kind ${VARKEL_FLOOR_KIND_${floor}})
    # What the floor may include, as floors: a single header links the floor it lies on.
    set(links)
    foreach(entry IN LISTS VARKEL_FLOOR_MAY_${floor})
        if(entry MATCHES "/")
            string(REGEX REPLACE "/.*" "" entry "${entry}")
        endif()
        if(NOT entry IN_LIST below)
            message(FATAL_ERROR "src/floors.txt: floor ${floor} may include ${entry}, which is no floor below it")
        endif()
        list(APPEND links varkel_floor_${entry})
    endforeach()
    list(REMOVE_DUPLICATES links)
    list(APPEND below ${floor})
    # The system libraries, for this floor alone; Qt goes with the kind.
    set(system_links)
    foreach(library IN LISTS VARKEL_FLOOR_SYSTEM_${floor})
        if(NOT DEFINED VARKEL_SYSTEM_LIBRARY_${library})
            message(FATAL_ERROR "src/floors.txt: floor ${floor} may include <${library}>, which the build does not know")
        endif()
        if(NOT library STREQUAL "qt")
            list(APPEND system_links ${VARKEL_SYSTEM_LIBRARY_${library}})
        endif()
    endforeach()
    set(names_qt OFF)
    if("qt" IN_LIST VARKEL_FLOOR_SYSTEM_${floor})
        set(names_qt ON)
    endif()
    if((kind STREQUAL "core" AND names_qt) OR (NOT kind STREQUAL "core" AND NOT names_qt))
        message(FATAL_ERROR "src/floors.txt: floor ${floor} is of kind ${kind}: it must name <qt> exactly when it is not core")
    endif()
    if(kind STREQUAL "program")
        add_executable(varkel ${VARKEL_FLOOR_SOURCES_${floor}})
        target_link_libraries(varkel PRIVATE ${links} ${system_links})
        continue()
    endif()
    if(NOT VARKEL_FLOOR_SOURCES_${floor})
        # A floor of headers only.
        add_library(varkel_floor_${floor} INTERFACE)
        target_include_directories(varkel_floor_${floor} INTERFACE ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(varkel_floor_${floor} INTERFACE ${links})
    else()
        add_library(varkel_floor_${floor} STATIC ${VARKEL_FLOOR_SOURCES_${floor}})
        target_include_directories(varkel_floor_${floor} PUBLIC ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(varkel_floor_${floor} PUBLIC ${links})
    endif()
    if(kind STREQUAL "core")
        set_target_properties(varkel_floor_${floor} PROPERTIES AUTOMOC OFF)
        list(APPEND VARKEL_CORE_FLOORS varkel_floor_${floor})
    elseif(kind STREQUAL "qt")
        target_link_libraries(varkel_floor_${floor} PUBLIC Qt6::Widgets Qt6::PrintSupport)
        if(NOT VARKEL_PCH_FLOOR)
            set(VARKEL_PCH_FLOOR varkel_floor_${floor})
            target_precompile_headers(${VARKEL_PCH_FLOOR} PRIVATE ${VARKEL_QT_PRECOMPILED_HEADERS})
        else()
            target_precompile_headers(varkel_floor_${floor} REUSE_FROM ${VARKEL_PCH_FLOOR})
        endif()
        list(APPEND VARKEL_QT_FLOORS varkel_floor_${floor})
    else()
        message(FATAL_ERROR "src/floors.txt: floor ${floor} is of no known kind: ${kind}")
    endif()
    if(system_links)
        target_link_libraries(varkel_floor_${floor} PRIVATE ${system_links})
    endif()

    # Each header of the floor compiled on its own, on the floor: a generated source that includes it alone
    # (written only when it changes, so a new configure rebuilds nothing).
    if(VARKEL_FLOOR_HEADERS_${floor})
        set(header_sources)
        foreach(header IN LISTS VARKEL_FLOOR_HEADERS_${floor})
            set(source ${PROJECT_BINARY_DIR}/floor_headers/${header}.cpp)
            file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n")
            list(APPEND header_sources ${source})
        endforeach()
        add_library(varkel_headers_${floor} OBJECT ${header_sources})
        set_target_properties(varkel_headers_${floor} PROPERTIES AUTOMOC OFF)
        target_include_directories(varkel_headers_${floor} PRIVATE ${PROJECT_SOURCE_DIR}/src)
        foreach(library IN LISTS VARKEL_FLOOR_SYSTEM_${floor})
            target_link_libraries(varkel_headers_${floor} PRIVATE ${VARKEL_SYSTEM_LIBRARY_${library}})
        endforeach()
        if(kind STREQUAL "qt")
            target_precompile_headers(varkel_headers_${floor} REUSE_FROM ${VARKEL_PCH_FLOOR})
        endif()
    endif()
endforeach()

# The core floors must stay free of Qt: check what each links, through the floors it links.
foreach(target IN LISTS VARKEL_CORE_FLOORS)
    get_target_property(links ${target} LINK_LIBRARIES)
    foreach(link IN LISTS links)
        if(link MATCHES "Qt" OR (link MATCHES "^varkel_floor_" AND NOT link IN_LIST VARKEL_CORE_FLOORS))
            message(FATAL_ERROR "${target} is a core floor and must not link Qt: it links ${link}")
        endif()
    endforeach()
endforeach()

# What the tools, tests and benchmarks link: every core floor (no Qt), or everything but main.
add_library(varkel_core INTERFACE)
target_link_libraries(varkel_core INTERFACE ${VARKEL_CORE_FLOORS})
add_library(varkel_ui INTERFACE)
target_link_libraries(varkel_ui INTERFACE ${VARKEL_CORE_FLOORS} ${VARKEL_QT_FLOORS})

# Unit tests: Google Test from Debian. The cross build compiles the sources
# Debian ships and runs the test programs under Wine.
enable_testing()

if(WIN32)
  set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  find_program(WINE_PROGRAM wine REQUIRED)
  set(LUMACET_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)
else()
  find_package(GTest REQUIRED)
endif()

# lumacet_add_test(<name> [WITH_DISPLAY] SOURCES <files...> LIBS <targets...>)
# WITH_DISPLAY: the test opens real windows, so it gets an X server of its own.
function(lumacet_add_test name)
  cmake_parse_arguments(ARG "WITH_DISPLAY" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest_main)
  set(display)
  if(ARG_WITH_DISPLAY)
    set(display bash ${PROJECT_SOURCE_DIR}/scripts/with-xvfb.sh)
  endif()
  if(WIN32)
    add_test(NAME ${name} COMMAND ${display} ${WINE_PROGRAM} $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT
      "WINEPREFIX=${LUMACET_WINEPREFIX};WINEDEBUG=-all;WINEDLLOVERRIDES=mscoree,mshtml=;FONTCONFIG_FILE=${PROJECT_SOURCE_DIR}/scripts/wine-fonts.conf")
  else()
    add_test(NAME ${name} COMMAND ${display} $<TARGET_FILE:${name}>)
  endif()
endfunction()

# lumacet_glob_sources(<var> <dir>): the .cpp files under <dir>; files ending
# in _windows.cpp or _windows_test.cpp build only for Windows, those ending in
# _linux.cpp or _linux_test.cpp only for Linux.
function(lumacet_glob_sources var dir)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(WIN32)
    list(FILTER found EXCLUDE REGEX "_linux(_test)?\\.cpp$")
  else()
    list(FILTER found EXCLUDE REGEX "_windows(_test)?\\.cpp$")
  endif()
  set(${var} ${found} PARENT_SCOPE)
endfunction()

# lumacet_ship_stripped(<target>): the Windows stage folder is what ships, so
# its binaries carry no debug information.
function(lumacet_ship_stripped target)
  if(WIN32)
    target_link_options(${target} PRIVATE -s)
  endif()
endfunction()

# lumacet_stage_library(<target>): a shared library that the program loads
# from the stage folder, beside the executable.
function(lumacet_stage_library target)
  set_target_properties(${target} PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY ${LUMACET_STAGE_DIR} RUNTIME_OUTPUT_DIRECTORY ${LUMACET_STAGE_DIR}
    CXX_VISIBILITY_PRESET hidden BUILD_WITH_INSTALL_RPATH ON INSTALL_RPATH "$ORIGIN")
  if(WIN32)
    set_target_properties(${target} PROPERTIES PREFIX "")
  endif()
  lumacet_ship_stripped(${target})
endfunction()

# Benchmarks: Google Benchmark from Debian on Linux; the Windows build has
# none, so its benchmark sources bring their own timing main.
if(NOT WIN32)
  find_package(benchmark REQUIRED)
endif()

# lumacet_add_bench(<name> [WITH_DISPLAY] SOURCES <files...> LIBS <targets...>
#                   SHORT <arguments...>)
# CTest runs it with the SHORT arguments on every run so that it keeps
# building and working; its figures are printed, never judged.
function(lumacet_add_bench name)
  cmake_parse_arguments(ARG "WITH_DISPLAY" "" "SOURCES;LIBS;SHORT" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  set(display)
  if(ARG_WITH_DISPLAY)
    set(display bash ${PROJECT_SOURCE_DIR}/scripts/with-xvfb.sh)
  endif()
  if(WIN32)
    add_test(NAME ${name} COMMAND ${display} ${WINE_PROGRAM} $<TARGET_FILE:${name}> ${ARG_SHORT})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT
      "WINEPREFIX=${LUMACET_WINEPREFIX};WINEDEBUG=-all;WINEDLLOVERRIDES=mscoree,mshtml=;FONTCONFIG_FILE=${PROJECT_SOURCE_DIR}/scripts/wine-fonts.conf")
  else()
    target_link_libraries(${name} PRIVATE benchmark::benchmark_main)
    add_test(NAME ${name} COMMAND ${display} $<TARGET_FILE:${name}> ${ARG_SHORT})
  endif()
  set_tests_properties(${name} PROPERTIES LABELS bench)
endfunction()

# GoogleTest from the distribution's sources, built with whichever toolchain is active.
# Windows test programs run under Wine through CMAKE_CROSSCOMPILING_EMULATOR; discovery
# happens when ctest runs, so building never needs Wine.
include(CTest)
include(GoogleTest)

if(NOT BUILD_TESTING)
  function(add_project_test)
  endfunction()
  return()
endif()

set(GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
add_subdirectory(${GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

# add_project_test(<target> SOURCES ... LIBS ... [SERIAL] [SOAK])
# SERIAL: the test touches shared state of the Wine session (card drive letters, the
# display, the mouse) and must not run beside another such test.
# SOAK: a long run (minutes) with the label `soak`; `ctest -L soak` runs only these,
# `ctest -LE soak` everything else.
function(add_project_test target)
  cmake_parse_arguments(T "SERIAL;SOAK" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} ${T_SOURCES})
  target_link_libraries(${target} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  set(props TIMEOUT 120)
  if(T_SOAK)
    set(props TIMEOUT 1800 LABELS soak)
  endif()
  if(T_SERIAL)
    list(APPEND props RESOURCE_LOCK wine_session)
  endif()
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ${props})
endfunction()

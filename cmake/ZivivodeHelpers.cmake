# Shared build settings and the test registration helper.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

# gold links the project's many test programs in about half the time of the default linker.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=gold ZIVIVODE_HAS_GOLD)
if(ZIVIVODE_HAS_GOLD)
  add_link_options(-fuse-ld=gold)
endif()

add_compile_options(-Wall -Wextra)

# Less work for the dynamic loader when a program starts: a shared library binds the calls among
# its own functions when it is linked (-Bsymbolic-functions, as Qt's libraries do), and the
# compiler may call and inline them directly. Every program is position-independent code (Qt asks
# for -fPIC), so no program holds its own copy of a library's function address or data.
add_compile_options("$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,SHARED_LIBRARY>:-fno-semantic-interposition>")
add_link_options("$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,SHARED_LIBRARY>:LINKER:-Bsymbolic-functions>")
add_compile_definitions(QT_NO_FOREACH QT_DISABLE_DEPRECATED_BEFORE=0x050F00)

include(GenerateExportHeader)

# $<LINK_LIBRARY:NO_AS_NEEDED,lib> keeps a library in DT_NEEDED even when no symbol of it is used
# (the toolchain links --as-needed by default). Defined here because a target that links a library
# PUBLIC with a feature hands the feature to every consumer, in whatever folder it is declared.
set(CMAKE_LINK_LIBRARY_USING_NO_AS_NEEDED "LINKER:--push-state,--no-as-needed" "<LINK_ITEM>" "LINKER:--pop-state")
set(CMAKE_LINK_LIBRARY_USING_NO_AS_NEEDED_SUPPORTED TRUE)

# zivivode_library(<name> [SHARED|STATIC]) creates a library target with an export header
# "<name lower case>_export.h" and the macro <NAME>_EXPORT.
function(zivivode_library name kind)
  add_library(${name} ${kind})
  string(TOLOWER ${name} lower)
  generate_export_header(${name} BASE_NAME ${name}
    EXPORT_FILE_NAME ${CMAKE_CURRENT_BINARY_DIR}/${lower}_export.h)
  target_include_directories(${name} PUBLIC
    $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}>
    $<BUILD_INTERFACE:${CMAKE_CURRENT_BINARY_DIR}>)
endfunction()

set(ZIVIVODE_ISOLATED_RUN ${PROJECT_SOURCE_DIR}/tests/support/isolated-run)

# A test's TIMEOUT is what it takes on a quiet machine with room to spare. Waits inside a test end
# when their event comes, so a busy machine only makes it slower: ctest gives every test
# ZIVIVODE_TEST_TIMEOUT_FACTOR times its TIMEOUT, and ctest's limit only ends a test that hangs.
set(ZIVIVODE_TEST_TIMEOUT_FACTOR 3 CACHE STRING "How many times its TIMEOUT a test may take before ctest ends it")
function(zivivode_test_timeout out seconds)
  math(EXPR scaled "${seconds} * ${ZIVIVODE_TEST_TIMEOUT_FACTOR}")
  set(${out} ${scaled} PARENT_SCOPE)
endfunction()
# Every test program has a watchdog (tests/support/testwatchdog.cpp): a test function, each row of
# it, that runs longer than ZIVIVODE_TEST_FUNCTION_TIMEOUT seconds, or a program that nears its
# TIMEOUT, is taken for hung and ended with the stacks of its threads and child processes in its
# output. ZIVIVODE_TEST_DUMP_TIME seconds of the TIMEOUT are kept for writing them. Both are times
# the factor too.
set(ZIVIVODE_TEST_FUNCTION_TIMEOUT 120)
set(ZIVIVODE_TEST_DUMP_TIME 20)
# Without a TIMEOUT of its own a test gets this one.
set(ZIVIVODE_TEST_DEFAULT_TIMEOUT 60)

# zivivode_test_properties(<test> TIMEOUT seconds LABELS ... [ENVIRONMENT VAR=value ...]): the
# properties of a registered test: its labels, ctest's TIMEOUT and the environment of every test
# (the watchdog's bounds among them).
function(zivivode_test_properties test)
  cmake_parse_arguments(T "" "TIMEOUT" "LABELS;ENVIRONMENT" ${ARGN})
  zivivode_test_timeout(timeout ${T_TIMEOUT})
  zivivode_test_timeout(function_timeout ${ZIVIVODE_TEST_FUNCTION_TIMEOUT})
  zivivode_test_timeout(dump_time ${ZIVIVODE_TEST_DUMP_TIME})
  set_tests_properties(${test} PROPERTIES
    LABELS "${T_LABELS}"
    TIMEOUT ${timeout}
    ENVIRONMENT "ZIVIVODE_SOURCE_DIR=${PROJECT_SOURCE_DIR};ZIVIVODE_BINARY_DIR=${PROJECT_BINARY_DIR};ZIVIVODE_TEST_TIMEOUT=${timeout};ZIVIVODE_TEST_FUNCTION_TIMEOUT=${function_timeout};ZIVIVODE_TEST_DUMP_TIME=${dump_time};${T_ENVIRONMENT}")
endfunction()

# zivivode_add_test(<name> SOURCES ... [LIBRARIES ...] [LABELS unit|integration|gui|keyring ...]
#                   [TIMEOUT seconds] [ENVIRONMENT VAR=value ...])
# Builds a Qt Test executable and registers it with CTest. Every run gets fresh HOME, XDG and
# runtime folders (tests/support/isolated-run), so nothing lands in the real user's folders; tests
# labelled keyring get a private session bus with their own Secret Service. A test program started
# by hand runs itself through the same script (tests/support/isolation.cpp).
function(zivivode_add_test name)
  cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBRARIES;LABELS;ENVIRONMENT" ${ARGN})
  if(NOT T_LABELS)
    set(T_LABELS unit)
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT ${ZIVIVODE_TEST_DEFAULT_TIMEOUT})
  endif()
  set(mode)
  set(isolation ZivivodeIsolation)
  if("keyring" IN_LIST T_LABELS)
    set(mode --keyring)
    set(isolation ZivivodeIsolationKeyring)
  endif()
  add_executable(${name} ${T_SOURCES} $<TARGET_OBJECTS:${isolation}>)
  target_link_libraries(${name} PRIVATE ZivivodeTestSupport Qt5::Test ${T_LIBRARIES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
  add_test(NAME ${name} COMMAND ${ZIVIVODE_ISOLATED_RUN} ${mode} $<TARGET_FILE:${name}>)
  zivivode_test_properties(${name} TIMEOUT ${T_TIMEOUT} LABELS ${T_LABELS} ENVIRONMENT ${T_ENVIRONMENT})
endfunction()

# zivivode_add_test_run(<name> PROGRAM <test target> [LABELS ...] [TIMEOUT seconds]
#                       [ENVIRONMENT VAR=value ...])
# Registers one more run of a test program of zivivode_add_test, in another environment.
function(zivivode_add_test_run name)
  cmake_parse_arguments(T "" "PROGRAM;TIMEOUT" "LABELS;ENVIRONMENT" ${ARGN})
  if(NOT T_LABELS)
    set(T_LABELS unit)
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT ${ZIVIVODE_TEST_DEFAULT_TIMEOUT})
  endif()
  set(mode)
  if("keyring" IN_LIST T_LABELS)
    set(mode --keyring)
  endif()
  add_test(NAME ${name} COMMAND ${ZIVIVODE_ISOLATED_RUN} ${mode} $<TARGET_FILE:${T_PROGRAM}>)
  zivivode_test_properties(${name} TIMEOUT ${T_TIMEOUT} LABELS ${T_LABELS} ENVIRONMENT ${T_ENVIRONMENT})
endfunction()

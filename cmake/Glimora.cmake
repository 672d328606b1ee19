# Shared build rules: warnings, sanitizers, linker and source globbing.
include_guard(GLOBAL)
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Only jni.h and its machine part are needed: the library calls Java through the JNI function table it is given.
file(GLOB glimora_jdk_roots /usr/lib/jvm/*)
find_path(GLIMORA_JNI_INCLUDE jni.h PATHS ${glimora_jdk_roots} PATH_SUFFIXES include REQUIRED)
find_path(GLIMORA_JNI_MD_INCLUDE jni_md.h PATHS ${GLIMORA_JNI_INCLUDE}/linux REQUIRED)
set(GLIMORA_JNI_INCLUDE_DIRS ${GLIMORA_JNI_INCLUDE} ${GLIMORA_JNI_MD_INCLUDE})

set(GLIMORA_SANITIZE "" CACHE STRING "Sanitizers to build with: address, thread or empty")

add_library(glimora_options INTERFACE)
target_compile_options(glimora_options INTERFACE -Wall -Wextra -Werror -Wno-unused-parameter)
# GCC 12 inlines std::string's assignment at -O3 and then warns of overlapping copies that cannot happen.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(glimora_options INTERFACE -Wno-restrict)
endif()
if(GLIMORA_SANITIZE STREQUAL "address")
    # -O1: the checks stay as they are, and the sanitised game and tests run their inner loops (pixels, tables)
    # several times faster than unoptimised; frame pointers keep the reports' stacks whole.
    target_compile_options(glimora_options INTERFACE -O1 -fsanitize=address,undefined -fno-omit-frame-pointer
                                                     -fno-sanitize-recover=undefined)
    target_link_options(glimora_options INTERFACE -fsanitize=address,undefined)
elseif(GLIMORA_SANITIZE STREQUAL "thread")
    target_compile_options(glimora_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
    target_link_options(glimora_options INTERFACE -fsanitize=thread)
endif()

find_program(GLIMORA_MOLD mold)
if(GLIMORA_MOLD)
    target_link_options(glimora_options INTERFACE -fuse-ld=mold)
endif()

# Every .cpp below DIR, so that adding a file edits no list.
function(glimora_sources out dir)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# Builds every test program marked THREADS (the thread-sanitizer run needs only these).
add_custom_target(glimora_thread_tests)

# A GoogleTest program made of every .cpp below DIR; each test runs in its own process.
#   glimora_test(NAME DIR [THREADS] [LABEL NAME] [TIMEOUT SECONDS] [COST SECONDS] [SUPPORT FILE...] LIBRARIES...)
# THREADS labels its tests "threads", so that ./check runs them under the thread sanitizer too; LABEL gives them
# another label than the program's name (the journeys', which `./check quick` leaves out). TIMEOUT gives each test
# of a slow program (the journeys play the sanitised game) more time than the run's default. COST is about how long
# each of its tests takes: a parallel run that has no times of its own yet starts the costly ones first, so that the
# quick ones fill in behind them instead of one long test holding the end. SUPPORT adds sources that another test
# folder shares (its set-up helpers), with their folder on the include path.
function(glimora_test name dir)
    cmake_parse_arguments(PARSE_ARGV 2 arg "THREADS" "TIMEOUT;LABEL;COST" "SUPPORT")
    glimora_sources(test_sources ${dir})
    if(NOT test_sources)
        return()
    endif()
    add_executable(${name} ${test_sources} ${arg_SUPPORT})
    foreach(support IN LISTS arg_SUPPORT)
        get_filename_component(support_dir ${support} DIRECTORY)
        target_include_directories(${name} PRIVATE ${support_dir})
    endforeach()
    if(GLIMORA_SANITIZE STREQUAL "address")
        target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/SanitizerDefaults.cpp)
        # GCC 12 optimising under the address sanitizer sees uninitialised reads inside the standard library's
        # regular expressions, which the tests use to read screens and replies, where there are none. The game's
        # own code keeps the warning here, and the tests keep it in the other builds.
        target_compile_options(${name} PRIVATE -Wno-maybe-uninitialized)
    endif()
    # The game's sources add some of their parts to shared tables while the program loads (the answers of the
    # popups), so a test program takes all of the game, as the library does, not only what it names.
    list(TRANSFORM arg_UNPARSED_ARGUMENTS REPLACE "^glimora_core$" "$<LINK_LIBRARY:WHOLE_ARCHIVE,glimora_core>")
    # glimora_test_headers: the helpers every test may use (tests/support/include).
    target_link_libraries(${name} PRIVATE glimora_options glimora_test_headers GTest::gtest GTest::gtest_main
                                          GTest::gmock ${arg_UNPARSED_ARGUMENTS})
    # A test carries one label (a discovered test cannot take a list): its program's name, or "threads" for the
    # programs that the thread sanitizer runs too.
    set(label ${name})
    if(arg_LABEL)
        set(label ${arg_LABEL})
    endif()
    if(arg_THREADS)
        set(label threads)
        add_dependencies(glimora_thread_tests ${name})
    endif()
    set(timeout)
    if(arg_TIMEOUT)
        set(timeout TIMEOUT ${arg_TIMEOUT})
    endif()
    set(cost)
    if(arg_COST)
        set(cost COST ${arg_COST})
    endif()
    # NO_PRETTY_VALUES: a parameterised test is named by its own name generator alone, without the printed bytes
    # of its parameter (which hold addresses that change from run to run), so that its name and its time in the
    # run's history stay the same.
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES LABELS ${label} ${timeout} ${cost}
                         ENVIRONMENT "GLIMORA_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()

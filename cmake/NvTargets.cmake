# Helpers that keep one static library per layer and one test executable per area.
#
# nv_add_library(<name> DIRS <dir>... [LIBS <lib>...] [EXCLUDE <file>...])
#   Collects every .cpp/.h/.qrc/.ui of the listed folders (relative to src/, not their
#   subfolders), so adding a class needs no edit here. Unity build per target; no
#   precompiled headers for the libraries: with unity batches they saved little and took
#   190 MB a target (the test executables share one a layer, below). Static, or shared with NV_SHARED_LIBS (the test build: each of
#   the many test programs then holds only its own code). LIBS name only layers defined before this one: the order of the
#   calls in src/CMakeLists.txt is the order of the layers, and scripts/check-layers.py
#   holds every include of src/ and tests/ to it.
function(nv_add_library name)
    cmake_parse_arguments(ARG "" "" "DIRS;LIBS;EXTRA;EXCLUDE" ${ARGN})
    set(sources)
    foreach(dir IN LISTS ARG_DIRS)
        file(GLOB found CONFIGURE_DEPENDS
            ${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp
            ${PROJECT_SOURCE_DIR}/src/${dir}/*.h
            ${PROJECT_SOURCE_DIR}/src/${dir}/*.ui
            ${PROJECT_SOURCE_DIR}/src/${dir}/*.qrc)
        list(APPEND sources ${found})
        set_property(GLOBAL APPEND PROPERTY NV_LAYER_DIRS "${dir}=${name}")
    endforeach()
    foreach(ex IN LISTS ARG_EXCLUDE)
        list(REMOVE_ITEM sources ${PROJECT_SOURCE_DIR}/src/${ex})
    endforeach()
    list(APPEND sources ${ARG_EXTRA})
    # The layers this one stands on, itself included, for the tests of its folders.
    set(closure ${name})
    foreach(lib IN LISTS ARG_LIBS)
        get_property(below GLOBAL PROPERTY NV_LAYER_CLOSURE_${lib})
        list(APPEND closure ${below})
    endforeach()
    list(REMOVE_DUPLICATES closure)
    set_property(GLOBAL PROPERTY NV_LAYER_CLOSURE_${name} ${closure})
    set(cpps ${sources})
    list(FILTER cpps INCLUDE REGEX "\\.cpp$")
    if(NOT cpps)
        # A layer whose folders are still empty: keep the target so others can link to it.
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${name} INTERFACE ${ARG_LIBS})
        return()
    endif()
    if(NV_SHARED_LIBS)
        add_library(${name} SHARED ${sources})
        # A layer that calls into one above it fails to link here, not only in a test.
        if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT NV_BUILD_FUZZ)
            target_link_options(${name} PRIVATE -Wl,--no-undefined)
        endif()
    else()
        add_library(${name} STATIC ${sources})
    endif()
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
    if(NV_UNITY)
        set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 12)
    endif()
    # moc's meta-object code only forwards into Qt: like the test code it is left
    # unoptimised, which spares the sanitized build much of its longest compile (the
    # views' moc code is one file).
    if(CMAKE_BUILD_TYPE STREQUAL "Debug")
        set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp
            PROPERTIES COMPILE_OPTIONS -O0)
    endif()
endfunction()

# nv_test_precompiled_headers(<target>)
#   Even in unity batches a test source spends more than half its compile time parsing Qt's
#   headers. Every test executable builds with the same flags and links at least Qt's core,
#   gui, widgets, network and test modules, the only ones whose macros these headers read,
#   so one precompiled header serves them all (a header per layer cost ten more builds of
#   it). It belongs to a target of its own that links just those modules: a test executable
#   only adds macros the header never reads. scripts/check-includes.py leaves it out when it
#   compiles a file on its own.
function(nv_test_precompiled_headers target)
    if(NOT NV_TEST_PCH)
        return()
    endif()
    if(NOT TARGET nvtestpch)
        set(source ${PROJECT_BINARY_DIR}/nvtestpch.cpp)
        if(NOT EXISTS ${source})
            file(WRITE ${source} "// Holds the test executables' precompiled header.\n")
        endif()
        add_library(nvtestpch OBJECT ${source})
        set_target_properties(nvtestpch PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
        target_link_libraries(nvtestpch PRIVATE Qt5::Widgets Qt5::Network Qt5::Test)
        nv_test_compile_options(nvtestpch)
        target_precompile_headers(nvtestpch PRIVATE <QtCore/QtCore> <QtGui/QtGui> <QtWidgets/QtWidgets> <QtTest/QtTest>)
    endif()
    target_precompile_headers(${target} REUSE_FROM nvtestpch)
endfunction()

# nv_test_compile_options(<target>)
#   Test code mostly calls into the libraries: unoptimised it compiles a third faster and
#   the tests run about as fast. The libraries keep the flavour's optimisation.
function(nv_test_compile_options target)
    if(CMAKE_BUILD_TYPE STREQUAL "Debug")
        target_compile_options(${target} PRIVATE -O0)
    endif()
endfunction()

# nv_layer_of(<var> <path>)
#   The layer whose folders hold src/<path>, or failing that its nearest parent folder
#   ("controller/connection" -> nvviews, "model/hardware" -> nvmodel).
function(nv_layer_of var path)
    get_property(entries GLOBAL PROPERTY NV_LAYER_DIRS)
    set(probe "${path}")
    while(probe)
        foreach(entry IN LISTS entries)
            if(entry MATCHES "^${probe}=(.+)$")
                set(${var} ${CMAKE_MATCH_1} PARENT_SCOPE)
                return()
            endif()
        endforeach()
        get_filename_component(probe "${probe}" DIRECTORY)
    endwhile()
    set(${var} "" PARENT_SCOPE)
endfunction()

# The environment of one test run in its own home folder `home`, with `extra` before it.
# intercept_tls_get_addr=0: the leak checker misreads some thread-local blocks of loaded
# modules and crashes (tst_threadstorageleakcheck tells why).
function(nv_test_environment var home extra)
    set(${var} "${extra}QT_QPA_PLATFORM=offscreen;HOME=${home};XDG_CONFIG_HOME=${home}/.config;XDG_DATA_HOME=${home}/.local/share;XDG_CACHE_HOME=${home}/.cache;XDG_RUNTIME_DIR=${home}/.runtime;TMPDIR=${home};NV_SOURCE_DIR=${PROJECT_SOURCE_DIR};NV_BINARY_DIR=${PROJECT_BINARY_DIR};LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1;ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0" PARENT_SCOPE)
endfunction()

# nv_add_test_area(<folder> <source>...)
#   One Qt Test executable for the test sources of one folder under tests/ (tests/model/hardware
#   -> model_hardware_tests), which links the layer of its folder (tests/<path> tests the layer
#   of src/<path>) and so every layer below, never one above. Tests of the link layer and
#   above also get the controller and panel emulators. Each source stays a test of its own
#   (tests/model/tst_foo.cpp -> model_tst_foo): CTest runs it in its own process, on the
#   offscreen platform, with its own settings, temporary folders and time limit.
function(nv_add_test_area dir)
    set(sources ${ARGN})
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/tests ${dir})
    string(REPLACE "/" "_" prefix "${rel}")
    if(prefix)
        set(target "${prefix}_tests")
        set(prefix "${prefix}_")
    else()
        set(target "tests")
    endif()
    nv_layer_of(layer "${rel}")
    if(NOT layer)
        message(FATAL_ERROR "tests/${rel}: no layer owns src/${rel}; put the test in the folder of the layer it tests")
    endif()
    get_property(closure GLOBAL PROPERTY NV_LAYER_CLOSURE_${layer})
    set(emulator)
    if(nvlink IN_LIST closure AND TARGET nvemulator)
        set(emulator nvemulator)
    endif()
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE nvtestmain ${layer} ${emulator} nvtestsupport nvdevicelibrary Qt5::Test)
    # What the tests read besides their own code, so that building one area's executable
    # is enough to run its tests: the installation folder the tests point the program at
    # (assets, skins, icons), and for the window's area the program, which its tests start.
    add_dependencies(${target} nvinstallfiles nvicons)
    if(layer STREQUAL "nvapp")
        add_dependencies(${target} NvDesigner)
    endif()
    if(NV_UNITY)
        # Parsing the Qt and project headers is most of a test source's compile time.
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
    endif()
    nv_test_compile_options(${target})
    nv_test_precompiled_headers(${target})
    # Test sources include their own moc output, so this file is empty; loading the
    # precompiled header into it took several seconds per test executable.
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
        PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    foreach(source IN LISTS sources)
        get_filename_component(name ${source} NAME_WE)
        set(test "${prefix}${name}")
        set(workdir ${PROJECT_BINARY_DIR}/tests/home/${test})
        file(MAKE_DIRECTORY ${workdir})
        add_test(NAME ${test} COMMAND ${target} ${name} WORKING_DIRECTORY ${workdir})
        nv_test_environment(environment ${workdir} "")
        set_tests_properties(${test} PROPERTIES TIMEOUT 300 ENVIRONMENT "${environment}")
        # A gallery draws its views on the default skin; it runs once more on the light
        # skin, in a folder of its own, so that both are written and checked.
        if(name MATCHES "gallery")
            set(light ${test}_light)
            set(lightdir ${PROJECT_BINARY_DIR}/tests/home/${light})
            file(MAKE_DIRECTORY ${lightdir})
            add_test(NAME ${light} COMMAND ${target} ${name} WORKING_DIRECTORY ${lightdir})
            nv_test_environment(environment ${lightdir} "NV_GALLERY_SKIN=light;")
            set_tests_properties(${light} PROPERTIES TIMEOUT 300 ENVIRONMENT "${environment}")
        endif()
    endforeach()
endfunction()

# Every tests/**/tst_*.cpp joins the test executable of its folder; a folder with its own
# CMakeLists.txt (emulator, fuzz targets, support) is added as a subdirectory instead.
function(nv_add_all_tests)
    file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/tst_*.cpp)
    set(dirs)
    foreach(t IN LISTS tests)
        get_filename_component(dir ${t} DIRECTORY)
        if(NOT EXISTS ${dir}/CMakeLists.txt OR dir STREQUAL "${PROJECT_SOURCE_DIR}/tests")
            list(APPEND dirs ${dir})
            string(MD5 key "${dir}")
            list(APPEND sources_${key} ${t})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES dirs)
    foreach(dir IN LISTS dirs)
        string(MD5 key "${dir}")
        nv_add_test_area(${dir} ${sources_${key}})
    endforeach()
endfunction()

# nv_project_targets(var)
#   Every target the project's folders define, the folders walked from the top.
function(nv_project_targets var)
    set(all)
    set(dirs ${PROJECT_SOURCE_DIR})
    while(dirs)
        list(POP_FRONT dirs dir)
        get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
        list(APPEND all ${targets})
        get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
        list(APPEND dirs ${subdirs})
    endwhile()
    set(${var} ${all} PARENT_SCOPE)
endfunction()

# nv_use_moc_without_system_includes()
#   Every target runs moc through cmake/moc.sh.in, which leaves out the compiler's implicit
#   include folders that CMake hands to moc.
function(nv_use_moc_without_system_includes)
    get_target_property(NV_REAL_MOC Qt5::moc IMPORTED_LOCATION)
    set(cases)
    foreach(dir IN LISTS CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
        list(APPEND cases "-I${dir}")
    endforeach()
    if(NOT NV_REAL_MOC OR NOT cases)
        return()
    endif()
    list(JOIN cases "|" NV_MOC_DROP_CASES)
    set(wrapper ${PROJECT_BINARY_DIR}/nvmoc)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/moc.sh.in ${wrapper} @ONLY
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    nv_project_targets(targets)
    foreach(target IN LISTS targets)
        get_target_property(automoc ${target} AUTOMOC)
        if(automoc)
            set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${wrapper})
        endif()
    endforeach()
endfunction()

# nv_link_fuzz_runtime()
#   In a fuzz build every library carries libFuzzer's coverage hooks. The fuzz targets link
#   libFuzzer itself; every other program (the program, tests, build-time tools) links its
#   runtime without a main, so that they build and run beside them.
function(nv_link_fuzz_runtime)
    nv_project_targets(targets)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "EXECUTABLE" AND NOT target MATCHES "^fuzz_")
            target_link_libraries(${target} PRIVATE ${NV_TOOL_FUZZ_RUNTIME})
        endif()
    endforeach()
endfunction()

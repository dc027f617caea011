# The kinds of target: vx9t_add_library, vx9t_add_addon, vx9t_add_program and vx9t_add_test.
# Each takes SOURCES, LIBRARIES and IMAGES. Headers are included by their path from the project's root; scripts/layers
# says which folder may include which.

# Parsing Qt's headers is most of the time that a source takes, so all targets share one precompiled header.
function(vx9t_add_precompiled_header name)
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
    target_link_libraries(${name} PRIVATE Qt6::Widgets)
    target_precompile_headers(${name} PRIVATE
        <QApplication> <QDataStream> <QFrame> <QLabel> <QMouseEvent> <QPainter> <QPointer> <QThread> <QTimer> <QUuid>
        <algorithm> <array> <atomic> <cmath> <functional> <memory> <mutex> <optional> <span> <vector> ${ARGN})
endfunction()
vx9t_add_precompiled_header(vx9t_pch)

# Draws the images of the given lists (docs/artwork.md) into images/<name>/ of the build folder and compiles them into
# the target as ":/images/...".
function(vx9t_add_images name)
    set(folder ${PROJECT_BINARY_DIR}/images/${name})
    list(TRANSFORM ARGN PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ REGEX "^[^/]" OUTPUT_VARIABLE lists)
    # The first resource format holds no time stamps, so unchanged pictures give an unchanged source.
    add_custom_command(OUTPUT ${folder}/images.cpp
        COMMAND vx9t_artwork ${folder} ${lists}
        COMMAND Qt6::rcc --name ${name} --format-version 1 --no-compress -o ${folder}/images.cpp ${folder}/images.qrc
        DEPENDS vx9t_artwork ${lists}
        COMMENT "Drawing the images of ${name}"
        VERBATIM)
    add_library(${name}_images OBJECT ${folder}/images.cpp)
    set_target_properties(${name}_images PROPERTIES AUTOMOC OFF)

    # Nothing refers to a resource, so the linker would leave it behind in an archive.
    get_target_property(type ${name} TYPE)
    if(type STREQUAL STATIC_LIBRARY)
        target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}_images>)
    else()
        target_sources(${name} PRIVATE $<TARGET_OBJECTS:${name}_images>)
    endif()
endfunction()

# Without a precompiled header the target links Qt Gui alone, since the shared header is one of Qt's widgets.
function(vx9t_set_up_target name precompiled_header)
    cmake_parse_arguments(arg "" "" "SOURCES;LIBRARIES;IMAGES" ${ARGN})
    target_sources(${name} PRIVATE ${arg_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    if(precompiled_header)
        target_link_libraries(${name} PUBLIC Qt6::Widgets ${arg_LIBRARIES})
        target_precompile_headers(${name} REUSE_FROM ${precompiled_header})
        target_compile_options(${name} PRIVATE $<TARGET_PROPERTY:${precompiled_header},COMPILE_OPTIONS>)
    else()
        target_link_libraries(${name} PUBLIC Qt6::Gui ${arg_LIBRARIES})
    endif()
    # moc looks for new headers only when a list file of the target's own folder changes, so count those below it too.
    file(GLOB_RECURSE lists_below */CMakeLists.txt)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${lists_below})
    if(arg_IMAGES)
        vx9t_add_images(${name} ${arg_IMAGES})
    endif()
endfunction()

# A shared library in lib/, or with STATIC an archive for sources that several targets compile in. One that is
# WITHOUT_WIDGETS links Qt Gui in place of Qt Widgets, so that a widget in it fails to compile.
function(vx9t_add_library name)
    cmake_parse_arguments(arg "STATIC;WITHOUT_WIDGETS" "" "" ${ARGN})
    if(arg_STATIC)
        add_library(${name} STATIC)
    else()
        add_library(${name} SHARED)
    endif()
    set(precompiled_header vx9t_pch)
    if(arg_WITHOUT_WIDGETS)
        set(precompiled_header "")
    endif()
    vx9t_set_up_target(${name} "${precompiled_header}" ${arg_UNPARSED_ARGUMENTS})
endfunction()

# Builds everything that the editor loads from lib/Plugins/.
add_custom_target(vx9t_addons)

# An add-on in lib/Plugins/, on the common skeleton. The editor finds add-ons by the suffix ".dll" on every platform.
# One that is FOR_TESTS goes to tests/Plugins/, where the editor does not look.
function(vx9t_add_addon name)
    cmake_parse_arguments(arg "FOR_TESTS" "" "" ${ARGN})
    add_library(${name} MODULE)
    set(directory ${PROJECT_BINARY_DIR}/tests/Plugins)
    if(NOT arg_FOR_TESTS)
        set(directory ${VX9T_PLUGIN_DIRECTORY})
        add_dependencies(vx9t_addons ${name})
    endif()
    set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX ".dll" LIBRARY_OUTPUT_DIRECTORY ${directory})
    vx9t_set_up_target(${name} vx9t_pch ${arg_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE vx9t_addon_common)
endfunction()

function(vx9t_add_program name)
    add_executable(${name})
    vx9t_set_up_target(${name} vx9t_pch ${ARGN})
endfunction()

# A GoogleTest program. CTest runs each of its tests in a process of its own.
function(vx9t_add_test name)
    add_executable(${name})
    vx9t_set_up_target(${name} vx9t_test_pch ${ARGN})
    target_link_libraries(${name} PRIVATE vx9t_test_support)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

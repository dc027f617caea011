# Compiler, linker and output settings that hold for every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_DEBUG "-g1")
set(CMAKE_AUTOMOC ON)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
set(VX9T_PLUGIN_DIRECTORY ${CMAKE_LIBRARY_OUTPUT_DIRECTORY}/Plugins)

# -fPIC for programs too, so that they can share the libraries' precompiled header.
add_compile_options(-fPIC -fno-semantic-interposition -Wall -Wextra -Wpedantic -Werror)
add_compile_definitions(QT_DISABLE_DEPRECATED_BEFORE=0x060400)

option(VX9T_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(VX9T_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

# A library that calls into one that it does not link fails here: this is what keeps the layers apart.
add_link_options(LINKER:--no-undefined)

find_program(VX9T_MOLD mold)
if(VX9T_MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_program(VX9T_CCACHE ccache)
if(VX9T_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${VX9T_CCACHE})
    add_compile_options(-fpch-preprocess)
endif()

# Compiler, warnings, sanitizers and where the build puts things.

# g++ 12 destroys temporaries inside co_await twice, and clang 14 cannot build libstdc++'s ranges.
if((CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
   OR (CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 16))
  message(FATAL_ERROR "${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION} cannot build Tesselko. "
                      "Use clang-19: cmake --preset release")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_SANITIZE "-O1 -gline-tables-only -fno-omit-frame-pointer")

# No fused multiply-add: a cut must come out the same on every processor, because saved games depend on it.
add_compile_options(-pthread -ffp-contract=off -Wall -Wextra -Wno-missing-field-initializers -Werror)
add_compile_definitions(GLM_FORCE_CTOR_INIT)
add_link_options(-pthread)

set(TESSELKO_SANITIZE "" CACHE STRING "Sanitizers to build with, as given to -fsanitize")
if(TESSELKO_SANITIZE)
  add_compile_options(-fsanitize=${TESSELKO_SANITIZE} -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${TESSELKO_SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
  add_compile_options("$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# The build tree has the shape of an installation, so programs find their resources the same way in both.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(TESSELKO_RESOURCE_DIR ${PROJECT_BINARY_DIR}/share/tesselko)

# build_options: what every target of the project compiles with, as usage requirements of an
# interface target that the bottom libraries (platform, test_main) pass on to all that link them:
# the source root as include folder ("core/workspace.h"), the warnings, and -Werror when
# TIRUMA2_WERROR is on.
add_library(build_options INTERFACE)
target_include_directories(build_options INTERFACE ${CMAKE_SOURCE_DIR})
target_compile_options(build_options INTERFACE -Wall -Wextra $<$<BOOL:${TIRUMA2_WERROR}>:-Werror>)

# The version of both programs, from project(): "version.h" with TIRUMA2_VERSION, for the
# targets that link version_header.
configure_file(${CMAKE_SOURCE_DIR}/cmake/version.h.in ${CMAKE_BINARY_DIR}/generated/version.h @ONLY)
add_library(version_header INTERFACE)
target_include_directories(version_header INTERFACE ${CMAKE_BINARY_DIR}/generated)

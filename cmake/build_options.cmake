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

# add_program_library(NAME SOURCE LIBS...): a library of the programs' own that a program loads
# when a command needs it (platform/program_library.h): NAME.so beside the programs in the
# build, only its entry exported, its static parts kept out of its symbols.
function(add_program_library name source)
  add_library(${name} MODULE ${source})
  target_link_libraries(${name} PRIVATE ${ARGN})
  set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${PROGRAM_DIR}
    CXX_VISIBILITY_PRESET hidden)
  target_link_options(${name} PRIVATE -Wl,--exclude-libs,ALL -Wl,--no-undefined)
endfunction()

# add_fuzz_target(NAME LIBS libs... [SOURCE src] [CORPUS dir])
# SOURCE defaults to NAME.cpp, CORPUS to tests/fixtures/corpus/ and NAME without "_fuzz".
# Builds the LLVMFuzzerTestOneInput of a reader against a plain driver that replays the seed
# corpus and a few thousand mutations of it; the test run calls it. A clang build with
# -DFUZZ_WITH_LIBFUZZER=ON links libFuzzer instead, for long runs by hand (tests/README.md).
option(FUZZ_WITH_LIBFUZZER "link fuzz targets with libFuzzer (clang)" OFF)
if(FUZZ_WITH_LIBFUZZER)
  # Everything the targets link is built with coverage for the fuzzer and with address and
  # undefined-behaviour checks, each stopping at its first fault: a fault in a library is
  # found as surely as one in a harness.
  set(fuzz_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${fuzz_sanitizers} -fsanitize=fuzzer-no-link)
  add_link_options(${fuzz_sanitizers})
endif()
function(add_fuzz_target name)
  cmake_parse_arguments(F "" "SOURCE;CORPUS" "LIBS" ${ARGN})
  if(NOT F_SOURCE)
    set(F_SOURCE ${name}.cpp)
  endif()
  if(NOT F_CORPUS)
    string(REGEX REPLACE "_fuzz$" "" seeds ${name})
    set(F_CORPUS ${CMAKE_SOURCE_DIR}/tests/fixtures/corpus/${seeds})
  endif()
  if(FUZZ_WITH_LIBFUZZER)
    add_executable(${name} ${F_SOURCE})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  else()
    add_executable(${name} ${F_SOURCE} ${CMAKE_SOURCE_DIR}/tests/fuzz/fuzz_driver.cpp)
  endif()
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  target_compile_definitions(${name} PRIVATE FIXTURE_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  if(NOT FUZZ_WITH_LIBFUZZER)
    add_test(NAME ${name} COMMAND ${name} ${F_CORPUS} 3000)
  endif()
endfunction()

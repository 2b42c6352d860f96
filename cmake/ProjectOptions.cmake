# Compile options shared by every target of the project.
add_library(plandesk_options INTERFACE)
target_compile_options(plandesk_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
  -Wold-style-cast -Wcast-align -Woverloaded-virtual -Wconversion -Wsign-conversion -Wnull-dereference
  -Wimplicit-fallthrough -Wno-missing-field-initializers)
# GCC 12 reports false -Wrestrict and -Wnull-dereference positives inside libstdc++ at -O3.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(plandesk_options INTERFACE -Wno-restrict -Wno-null-dereference)
endif()
if(PLANDESK_WERROR)
  target_compile_options(plandesk_options INTERFACE -Werror)
endif()
if(PLANDESK_SANITIZE)
  target_compile_options(plandesk_options INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=undefined
    -fno-omit-frame-pointer)
  target_link_options(plandesk_options INTERFACE -fsanitize=address,undefined)
endif()
# In the fuzz configuration every library carries libFuzzer's coverage counters, so the fuzz targets are
# guided by the engine's code and not only by their own harness.
if(PLANDESK_FUZZ)
  target_compile_options(plandesk_options INTERFACE -fsanitize=fuzzer-no-link)
  target_link_options(plandesk_options INTERFACE -fsanitize=fuzzer-no-link)
endif()
target_include_directories(plandesk_options INTERFACE ${PROJECT_SOURCE_DIR})

# plandesk_test(NAME SOURCES... LIBS ...): one GoogleTest executable registered with CTest.
function(plandesk_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE plandesk_options GTest::gtest GTest::gtest_main GTest::gmock ${T_LIBS})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# plandesk_bench(NAME SOURCES... LIBS ...): one Google Benchmark program under bin/.
function(plandesk_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT PLANDESK_BENCH)
    return()
  endif()
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE plandesk_options benchmark::benchmark benchmark::benchmark_main ${B_LIBS})
  set_property(GLOBAL APPEND PROPERTY PLANDESK_BENCHMARKS ${name})
endfunction()

# plandesk_fuzz(NAME SOURCE CORPUS_DIR LIBS ...): a libFuzzer target, run deterministically by CTest.
function(plandesk_fuzz name)
  cmake_parse_arguments(F "" "CORPUS;RUNS" "SOURCES;LIBS" ${ARGN})
  if(NOT PLANDESK_FUZZ)
    return()
  endif()
  if(NOT F_RUNS)
    set(F_RUNS 20000)
  endif()
  add_executable(${name} ${F_SOURCES})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE plandesk_options ${F_LIBS})
  # New inputs go to a scratch folder emptied before each run, so the committed corpus stays as it is
  # and every run starts from the same inputs.
  set(scratch ${CMAKE_CURRENT_BINARY_DIR}/${name}_found)
  add_test(NAME ${name}
    COMMAND sh -c "rm -rf '${scratch}' && mkdir -p '${scratch}' && exec \"$0\" \"$@\""
            $<TARGET_FILE:${name}> -seed=1 -runs=${F_RUNS} -max_len=4096 -timeout=300 ${scratch} ${F_CORPUS})
  set_tests_properties(${name} PROPERTIES LABELS fuzz)
endfunction()

# plandesk_fuzz_coverage(TARGET CORPUS RUNS): a CTest check that a short deterministic run of the fuzz target
# covers more than its harness could alone, i.e. that the libraries it calls count their coverage.
function(plandesk_fuzz_coverage target)
  cmake_parse_arguments(C "" "CORPUS;RUNS" "" ${ARGN})
  if(NOT PLANDESK_FUZZ)
    return()
  endif()
  find_program(PLANDESK_READELF NAMES readelf llvm-readelf-14 llvm-readelf REQUIRED)
  add_test(NAME ${target}_coverage
    COMMAND ${CMAKE_COMMAND} -DFUZZER=$<TARGET_FILE:${target}> -DCORPUS=${C_CORPUS} -DRUNS=${C_RUNS}
            -DREADELF=${PLANDESK_READELF} -DSCRATCH=${CMAKE_CURRENT_BINARY_DIR}/${target}_coverage_found
            -P ${PROJECT_SOURCE_DIR}/cmake/fuzz_coverage_check.cmake)
  set_tests_properties(${target}_coverage PROPERTIES LABELS fuzz)
endfunction()

# Runs a fuzz target briefly with a fixed seed and checks that the coverage it reports ("cov:") is larger
# than the number of coverage counters in the target's own executable: the harness alone can never cover
# more than that, so the rest comes from the instrumented libraries.
# Arguments: -DFUZZER=... -DCORPUS=... -DRUNS=... -DREADELF=... -DSCRATCH=...
execute_process(COMMAND ${READELF} -S -W ${FUZZER} OUTPUT_VARIABLE sections RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cannot read the sections of ${FUZZER}")
endif()
# "[NN] __sancov_cntrs PROGBITS address offset size ...": one byte a counter.
string(REGEX MATCH "__sancov_cntrs +[A-Z_]+ +[0-9a-f]+ +[0-9a-f]+ +([0-9a-f]+)" found "${sections}")
if(NOT found)
  message(FATAL_ERROR "${FUZZER} has no coverage counters of its own")
endif()
math(EXPR harness "0x${CMAKE_MATCH_1}")

file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
execute_process(COMMAND ${FUZZER} -seed=1 -runs=${RUNS} -max_len=4096 -timeout=300 ${SCRATCH} ${CORPUS}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${FUZZER} failed (${rc}):\n${err}")
endif()
string(REGEX MATCHALL "cov: [0-9]+" covs "${err}")
list(LENGTH covs n)
if(n EQUAL 0)
  message(FATAL_ERROR "${FUZZER} printed no coverage:\n${err}")
endif()
list(GET covs -1 last)
string(REGEX REPLACE "cov: " "" cov "${last}")
message(STATUS "cov: ${cov} (the harness alone has ${harness} counters)")
if(NOT cov GREATER harness)
  message(FATAL_ERROR "coverage ${cov} does not grow past the harness's ${harness} counters: the libraries "
                      "are not instrumented for the fuzzer")
endif()

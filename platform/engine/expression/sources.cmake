# The expression language, compiled into the engine library.
target_sources(dw PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/functions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/parse.cpp
  ${CMAKE_CURRENT_LIST_DIR}/evaluate.cpp)

plandesk_test(dw_expression_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/expression_test.cpp LIBS dw)
# The fuzzer works on a copy of the committed seeds, so what it finds stays in the build tree.
file(COPY ${CMAKE_CURRENT_LIST_DIR}/tests/corpus/ DESTINATION ${CMAKE_CURRENT_BINARY_DIR}/fuzz_corpus/expression)
plandesk_fuzz(fuzz_expression_text SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/expression_fuzz.cpp
  CORPUS ${CMAKE_CURRENT_BINARY_DIR}/fuzz_corpus/expression RUNS 30000 LIBS dw)

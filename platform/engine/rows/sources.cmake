# The row buffers of a report, compiled into the engine library.
target_sources(dw PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/columns.cpp
  ${CMAKE_CURRENT_LIST_DIR}/row_items.cpp
  ${CMAKE_CURRENT_LIST_DIR}/row_set.cpp)

# The fuzzer works on a copy of the committed seeds, so what it finds stays in the build tree.
file(COPY ${CMAKE_CURRENT_LIST_DIR}/tests/corpus/ DESTINATION ${CMAKE_CURRENT_BINARY_DIR}/fuzz_corpus/rows)
plandesk_fuzz(fuzz_rows_operations SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/rows_fuzz.cpp
  CORPUS ${CMAKE_CURRENT_BINARY_DIR}/fuzz_corpus/rows RUNS 20000 LIBS dw)

plandesk_test(dw_row_items_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/row_items_test.cpp LIBS dw)

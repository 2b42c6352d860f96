# The views of a report: geometry, the definition and data views, hit testing, pages and the display list.
target_sources(dw PRIVATE view/geometry.cpp view/display_list.cpp view/draw.cpp view/bands.cpp view/flow.cpp
  view/pages.cpp view/screen.cpp view/display_format.cpp view/text_layout.cpp)
target_sources(dw PRIVATE view/rulers.cpp)

plandesk_test(dw_view_tests SOURCES view/tests/pages_test.cpp view/tests/control_test.cpp view/tests/print_test.cpp
  view/tests/text_layout_test.cpp view/tests/display_format_test.cpp view/tests/formatted_view_test.cpp
  LIBS dw)
plandesk_test(dw_view_pdf_tests SOURCES view/tests/pdf_pages_test.cpp view/tests/barcode_layout_test.cpp
  view/tests/pdf_fidelity_test.cpp
  view/tests/lsan_suppressions.cpp
  LIBS dw render)
target_compile_definitions(dw_view_pdf_tests PRIVATE VIEW_TEST_OUTPUT_DIR="${CMAKE_CURRENT_BINARY_DIR}/view_output")
# The fuzzer adds what it finds to its corpus folder, so it works on a copy in the build tree.
file(COPY view/tests/corpus/pages DESTINATION ${CMAKE_CURRENT_BINARY_DIR}/fuzz_corpus)
plandesk_fuzz(fuzz_pages SOURCES view/tests/pages_fuzz.cpp CORPUS ${CMAKE_CURRENT_BINARY_DIR}/fuzz_corpus/pages
  RUNS 20000 LIBS dw)
file(COPY view/tests/corpus/text_layout DESTINATION ${CMAKE_CURRENT_BINARY_DIR}/fuzz_corpus)
plandesk_fuzz(fuzz_text_layout SOURCES view/tests/text_layout_fuzz.cpp
  CORPUS ${CMAKE_CURRENT_BINARY_DIR}/fuzz_corpus/text_layout RUNS 20000 LIBS dw)

target_sources(rt PRIVATE value/string.cpp value/value.cpp value/charset.cpp value/decimal.cpp value/text.cpp
  value/number.cpp value/number_mask.cpp value/date_text.cpp value/value_text.cpp
  value/machine_text.cpp value/script_error.cpp value/utf8.cpp)
plandesk_test(rt_value_tests SOURCES value/tests/string_test.cpp value/tests/charset_test.cpp
  value/tests/decimal_test.cpp value/tests/integer_test.cpp value/tests/array_test.cpp value/tests/text_test.cpp
  value/tests/number_test.cpp value/tests/date_text_test.cpp value/tests/value_text_test.cpp value/tests/machine_text_test.cpp
  value/tests/utf8_test.cpp LIBS rt)
# The fuzzer runs on a copy of the committed seeds, so the inputs it adds stay in the build folder.
if(PLANDESK_FUZZ)
  file(COPY ${CMAKE_CURRENT_SOURCE_DIR}/value/tests/corpus/value_text/
    DESTINATION ${CMAKE_CURRENT_BINARY_DIR}/fuzz_value_text_corpus)
endif()
plandesk_fuzz(fuzz_value_text SOURCES value/tests/value_text_fuzz.cpp
  CORPUS ${CMAKE_CURRENT_BINARY_DIR}/fuzz_value_text_corpus LIBS rt)

target_sources(rt PRIVATE value/string.cpp value/value.cpp value/charset.cpp value/decimal.cpp value/text.cpp
  value/number.cpp value/number_mask.cpp value/date_text.cpp)
plandesk_test(rt_value_tests SOURCES value/tests/string_test.cpp value/tests/charset_test.cpp
  value/tests/decimal_test.cpp value/tests/integer_test.cpp value/tests/array_test.cpp value/tests/text_test.cpp
  value/tests/number_test.cpp value/tests/date_text_test.cpp LIBS rt)
plandesk_fuzz(fuzz_value_text SOURCES value/tests/value_text_fuzz.cpp
  CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/value/tests/corpus/value_text LIBS rt)

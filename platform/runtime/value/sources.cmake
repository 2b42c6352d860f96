target_sources(rt PRIVATE value/string.cpp value/value.cpp value/charset.cpp)
plandesk_test(rt_value_tests SOURCES value/tests/string_test.cpp value/tests/charset_test.cpp LIBS rt)

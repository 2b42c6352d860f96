target_sources(rt PRIVATE file/ini.cpp)
plandesk_test(rt_file_tests SOURCES file/tests/ini_test.cpp LIBS rt)

target_sources(rt PRIVATE file/path.cpp file/file_query.cpp file/share_lock.cpp file/file_table.cpp file/ini.cpp
  file/settings.cpp)
plandesk_test(rt_file_tests SOURCES file/tests/ini_test.cpp file/tests/path_test.cpp file/tests/file_table_test.cpp
  file/tests/share_mode_test.cpp file/tests/settings_test.cpp LIBS rt)

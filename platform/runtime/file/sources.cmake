target_sources(rt PRIVATE file/path.cpp file/file_query.cpp file/share_lock.cpp file/file_table.cpp file/ini.cpp
  file/settings.cpp file/file_name.cpp file/temporary_file.cpp)
plandesk_test(rt_file_tests SOURCES file/tests/ini_test.cpp file/tests/path_test.cpp file/tests/file_table_test.cpp
  file/tests/share_mode_test.cpp file/tests/settings_test.cpp file/tests/file_name_test.cpp
  file/tests/temporary_file_test.cpp LIBS rt)
# The fuzzer adds what it finds to its corpus folder, so it works on a copy in the build tree.
file(COPY file/tests/corpus/ini DESTINATION ${CMAKE_CURRENT_BINARY_DIR}/fuzz_corpus)
plandesk_fuzz(fuzz_ini SOURCES file/tests/ini_fuzz.cpp CORPUS ${CMAKE_CURRENT_BINARY_DIR}/fuzz_corpus/ini
  RUNS 10000 LIBS rt)

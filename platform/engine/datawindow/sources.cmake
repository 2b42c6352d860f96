# The report's data functions by behaviour, compiled into the engine library; Retrieve runs over a transaction.
target_sources(dw PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/data_state.cpp
  ${CMAKE_CURRENT_LIST_DIR}/retrieve.cpp
  ${CMAKE_CURRENT_LIST_DIR}/items.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sharing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/evaluate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/save_as.cpp)
target_link_libraries(dw PUBLIC db PRIVATE office)

plandesk_test(dw_rows_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/rows_test.cpp ${CMAKE_CURRENT_LIST_DIR}/tests/retrieve_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tests/decimal_comma_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tests/null_items_test.cpp ${CMAKE_CURRENT_LIST_DIR}/tests/save_as_test.cpp
          ${PROJECT_SOURCE_DIR}/platform/office/tests/xlsx_reading.cpp
          ${PROJECT_SOURCE_DIR}/platform/db/tests/test_databases.cpp
  LIBS dw)
# What the views read of a report, the control's pointer handling and Print: they stand on the report itself.
target_sources(dw PRIVATE ${CMAKE_CURRENT_LIST_DIR}/report_rows.cpp ${CMAKE_CURRENT_LIST_DIR}/control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/print.cpp)

# Editing forms in place: edit styles, the current column, tab moves and check boxes.
target_sources(dw PRIVATE edit/edit_style.cpp edit/form_edit.cpp)

plandesk_test(dw_edit_tests SOURCES edit/tests/form_edit_test.cpp LIBS dw)

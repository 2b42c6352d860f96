target_sources(rt PRIVATE window/units.cpp window/colour.cpp window/ui_object.cpp window/window.cpp
  window/control.cpp window/edit_controls.cpp window/list_controls.cpp window/tab.cpp window/menu.cpp
  window/report_functions.cpp window/datawindow.cpp window/access_keys.cpp window/key_press.cpp
  window/print_dialog.cpp window/draw_edge.cpp)
plandesk_test(rt_window_tests SOURCES window/tests/units_test.cpp window/tests/colour_test.cpp
  window/tests/window_test.cpp window/tests/menu_test.cpp window/tests/control_test.cpp
  window/tests/test_classes.cpp window/tests/datawindow_test.cpp window/tests/access_keys_test.cpp
  window/tests/title_bar_test.cpp LIBS rt)

target_sources(rt PRIVATE presenter/dialogs.cpp presenter/ui.cpp
  presenter/edge.cpp presenter/save_as_dialog.cpp)
plandesk_test(rt_presenter_tests SOURCES presenter/tests/dialog_test.cpp presenter/tests/driver_test.cpp presenter/tests/edge_test.cpp
  LIBS rt)

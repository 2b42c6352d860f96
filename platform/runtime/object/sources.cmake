target_sources(rt PRIVATE object/registry.cpp object/library.cpp object/object.cpp
  object/class_def.cpp object/runtime.cpp
  object/nonvisualobject.cpp)
plandesk_test(rt_object_tests SOURCES object/tests/registry_test.cpp object/tests/object_test.cpp
  object/tests/dispatch_test.cpp LIBS rt)

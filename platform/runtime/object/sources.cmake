target_sources(rt PRIVATE object/registry.cpp object/library.cpp)
plandesk_test(rt_object_tests SOURCES object/tests/registry_test.cpp LIBS rt)

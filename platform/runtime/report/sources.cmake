target_sources(rt PRIVATE report/report.cpp report/text_measurer.cpp)
plandesk_test(rt_report_tests SOURCES report/tests/report_factory_test.cpp LIBS rt)

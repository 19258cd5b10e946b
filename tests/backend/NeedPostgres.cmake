# CTest reads this after it has discovered the tests, since only then are their names known.
if(backend_tests_TESTS)
    set_tests_properties(${backend_tests_TESTS} PROPERTIES FIXTURES_REQUIRED postgres)
endif()

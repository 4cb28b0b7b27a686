# The wire core, the service's own code (for the rules
# tested on their own) and the harness that hands the tests the built moxaline-service and
# cpp-httplib's client.
set(TEST_LIBS moxservicecore moxwire moxservice_harness)
# The web pages' tests: the member photo they upload, the game's pictures they compare a
# screenshot with, and libpng to read the screenshot.
if(NOT TARGET moxweb_test_inputs)
  find_package(PNG REQUIRED)
  add_library(moxweb_test_inputs INTERFACE)
  target_compile_definitions(moxweb_test_inputs INTERFACE
    MOXALINE_WEB_TEST_PHOTO="${CMAKE_CURRENT_LIST_DIR}/fixtures/member-photo.jpg"
    MOXALINE_RESOURCES="${CMAKE_SOURCE_DIR}/resources")
  target_link_libraries(moxweb_test_inputs INTERFACE PNG::PNG)
endif()
list(APPEND TEST_LIBS moxweb_test_inputs)

# The club: its pure rules, the user file, the windows off screen, and every flow against a
# running moxaline-service (started per test by the service tests' ServiceProcess) and the
# photo upload server.
find_package(Qt6 REQUIRED COMPONENTS Test)
if(NOT TARGET moxclubtestservice)
  add_library(moxclubtestservice OBJECT ${CMAKE_SOURCE_DIR}/tests/service/ServiceProcess.cpp
    ${CMAKE_SOURCE_DIR}/tests/service/ServiceFixture.cpp ${CMAKE_SOURCE_DIR}/tests/service/PostgresServer.cpp)
  target_include_directories(moxclubtestservice PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests/service)
  target_link_libraries(moxclubtestservice PUBLIC moxservice_harness moxwire GTest::gtest)
endif()
set(TEST_LIBS moxtestmain moxgame moxclub moxclubtestservice moxservice_harness Qt6::Test)

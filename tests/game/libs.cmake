find_package(Qt6 REQUIRED COMPONENTS Test)
set(TEST_LIBS moxtestmain moxgame Qt6::Test)

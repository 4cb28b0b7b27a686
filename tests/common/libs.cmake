find_package(Qt6 REQUIRED COMPONENTS Test)
set(TEST_LIBS moxtestmain moxcommon Qt6::Test ZLIB::ZLIB)

find_package(Threads REQUIRED)
find_package(Qt6 REQUIRED COMPONENTS Test)
find_package(PkgConfig REQUIRED)
# Debian builds cpp-httplib as a shared library: the test server links it.
pkg_check_modules(CPP_HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
set(TEST_LIBS moxtestmain moxplatform Qt6::Test ZLIB::ZLIB Threads::Threads PkgConfig::CPP_HTTPLIB)

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
# Debian builds cpp-httplib as a shared library: the directory server of the tests links it.
pkg_check_modules(CPP_HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
find_package(Qt6 REQUIRED COMPONENTS Test)
set(TEST_LIBS moxtestmain moxgame Qt6::Widgets Qt6::Test Threads::Threads PkgConfig::CPP_HTTPLIB)

find_package(Threads REQUIRED)
find_package(Qt6 REQUIRED COMPONENTS Test)
find_package(PkgConfig REQUIRED)
# Debian builds cpp-httplib as a shared library: the test server links it.
pkg_check_modules(CPP_HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
# The picture tests write their JPEG samples with libjpeg.
set(TEST_LIBS moxtestmain moxplatform Qt6::Test ZLIB::ZLIB JPEG::JPEG Threads::Threads PkgConfig::CPP_HTTPLIB)

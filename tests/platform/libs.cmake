find_package(Threads REQUIRED)
find_package(Qt6 REQUIRED COMPONENTS Test)
set(TEST_LIBS moxplatform Qt6::Test ZLIB::ZLIB Threads::Threads)

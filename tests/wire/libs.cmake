set(TEST_LIBS moxwire)

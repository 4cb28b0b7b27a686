set(TEST_LIBS moxcore)

set(TEST_LIBS moxgame)

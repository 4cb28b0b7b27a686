set(TEST_LIBS moxcountries)

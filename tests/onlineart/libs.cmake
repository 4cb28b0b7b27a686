set(TEST_LIBS moxresources Qt6::Gui)

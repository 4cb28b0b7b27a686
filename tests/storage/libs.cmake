set(TEST_LIBS moxgame Qt6::Widgets)

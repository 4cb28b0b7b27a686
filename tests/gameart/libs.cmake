# The embedded pictures and sounds, and the push button's body colour tables (moxcommon)
# that the button ends must continue.
set(TEST_LIBS moxresources moxcommon Qt6::Gui)

set(TEST_LIBS moxtestmain moxgame)

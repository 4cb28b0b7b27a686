set(TEST_LIBS moxtestmain moxcountries)

# The online core, the hidden strings of the directory, and the harness that hands the tests
# the built moxaline-service and cpp-httplib's client.
set(TEST_LIBS moxonlinecore moxcore moxservice_harness)

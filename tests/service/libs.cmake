# The wire core, the service's own code (for the rules
# tested on their own) and the harness that hands the tests the built moxaline-service and
# cpp-httplib's client.
set(TEST_LIBS moxservicecore moxwire moxservice_harness)

#pragma once
// nginx as the load balancer in front of service processes, configured by
// service/deploy/nginx.conf, on a free loopback port with its files in a scratch folder;
// stopped with the object.
#include "ServiceProcess.h"

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

class NginxProxy {
public:
    // Why nginx cannot run here, or nothing when it can.
    static std::optional<std::string> missing();

    // Starts nginx before the given loopback ports and waits until it takes connections.
    explicit NginxProxy(const std::vector<int>& servicePorts);
    ~NginxProxy();
    NginxProxy(const NginxProxy&) = delete;
    NginxProxy& operator=(const NginxProxy&) = delete;

    int port() const { return port_; }

private:
    TempFolder folder_;
    int port_ = 0;
    pid_t pid_ = -1;
};

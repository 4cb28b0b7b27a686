#pragma once
// A real service directory on 127.0.0.1 for the tests: serves a text (or a failure status)
// at /directory.txt, after a delay when asked, counts the requests, and points this run's
// configuration at itself.
#include "app/ProgramConfig.h"
#include "app/ServiceDirectory.h"
#include "wire/HiddenStrings.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>

class DirectoryServer {
public:
    DirectoryServer()
    {
        server_.Get("/directory.txt", [this](const httplib::Request&, httplib::Response& res) {
            ++requests;
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs.load()));
            std::lock_guard lock(mutex_);
            res.status = status_;
            res.set_content(text_, "text/plain; charset=utf-8");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        useAddress("http://127.0.0.1:" + std::to_string(port_) + "/directory.txt");
    }
    ~DirectoryServer()
    {
        server_.stop();
        thread_.join();
        useProgramConfig(defaultProgramConfig());
    }

    void serve(const std::string& text, int status = 200)
    {
        std::lock_guard lock(mutex_);
        text_ = text;
        status_ = status;
    }
    int port() const { return port_; }

    // Points this run's directory address at address (in hidden form, as the configuration keeps it).
    static void useAddress(const std::string& address)
    {
        ProgramConfig config = defaultProgramConfig();
        config.directoryAddress = Hidden::HideString(address, Hidden::PathKey);
        useProgramConfig(config);
    }

    std::atomic<int> requests{0};
    std::atomic<int> delayMs{0};  // how long each answer waits

private:
    httplib::Server server_;
    std::thread thread_;
    std::mutex mutex_;
    std::string text_;
    int status_ = 200;
    int port_ = 0;
};

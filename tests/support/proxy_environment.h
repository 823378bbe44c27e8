// The proxy variables of the environment for the life of a test: cleared at the start, so that loopback
// servers are reached directly whatever proxy the machine that runs the tests sets, and put back at the
// end. A test sets one to send its fetches through a proxy of its own.
#pragma once

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

class ProxyEnvironment {
  public:
    ProxyEnvironment() {
        for (const char* name : Names) {
            if (const char* value = std::getenv(name)) saved_[name] = value;
            unsetenv(name);
        }
    }
    ~ProxyEnvironment() {
        for (const char* name : Names) {
            const auto found = saved_.find(name);
            if (found == saved_.end())
                unsetenv(name);
            else
                setenv(name, found->second.c_str(), 1);
        }
    }
    ProxyEnvironment(const ProxyEnvironment&) = delete;
    ProxyEnvironment& operator=(const ProxyEnvironment&) = delete;

    void Set(const char* name, const std::string& value) { setenv(name, value.c_str(), 1); }

  private:
    static constexpr const char* Names[] = {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY",
                                            "all_proxy",  "ALL_PROXY",  "no_proxy",    "NO_PROXY"};
    std::map<std::string, std::string> saved_;
};

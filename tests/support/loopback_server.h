#pragma once

#include <fmt/format.h>
#include <httplib.h>

#include <thread>

namespace ks::test {

/// A web server on this machine, on a thread of its own. Give it its handlers, then start it.
class LoopbackServer : public httplib::Server {
 public:
  ~LoopbackServer() override { stop(); }

  void Start() {
    setenv("no_proxy", "127.0.0.1", 1);
    port_ = bind_to_any_port("127.0.0.1");
    listener_ = std::jthread([this] { listen_after_bind(); });
    while (!is_running()) std::this_thread::yield();
  }
  std::string Url(std::string_view path = "") const {
    return fmt::format("http://127.0.0.1:{}{}", port_, path);
  }

 private:
  int port_ = 0;
  std::jthread listener_;
};

}  // namespace ks::test

/*
 * Runs HTTP requests against a server on the loopback interface and compares the reply, or the
 * failure reason, as text. Await drives the frames while a routine waits for the request, so the
 * tests also cover the way a finished request reaches the frame loop.
 */
#include "engine/net/http_request.h"

#include <future>
#include <thread>

#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace ks::test {
namespace {

using httplib::Request;
using httplib::Response;

class HttpTest : public EngineTest {
 protected:
  HttpTest() {
    server_.Get("/hello", [](const Request&, Response& reply) { reply.set_content("hello", "text/plain"); });
    server_.Get("/moved", [](const Request&, Response& reply) { reply.set_redirect("/hello"); });
    server_.Get("/to-file",
                [](const Request&, Response& reply) { reply.set_redirect("file:///etc/passwd"); });
    // This handler blocks its server thread until the fixture is torn down, which gives the tests
    // a server that does not answer.
    server_.Get("/stuck", [this](const Request&, Response&) { released_.wait(); });
    server_.Post("/form", [](const Request& request, Response& reply) {
      reply.set_content(request.get_header_value("Content-Type") + " " + request.body, "text/plain");
    });
    server_.Start();
  }

 public:
  // The destructor body runs before the members are destroyed, so blocked handlers are let go
  // before the server shuts down. Without it, the shutdown could wait for them forever.
  ~HttpTest() override { release_.set_value(); }

 protected:
  std::string Url(std::string_view path) const { return server_.Url(path); }

  /// The body, or "error: " and the reason, as a routine gets it.
  std::string Await(const HttpRequest& request) {
    const RoutineHandle waiting = Spawn<Component>().StartRoutine(request.Finished());
    while (waiting.IsRunning()) {
      // The transfer takes real time, so each round sleeps briefly instead of spinning through
      // frames.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      RunFrames();
    }
    return request.Reply() ? *request.Reply() : "error: " + request.Reply().Message();
  }

 private:
  std::promise<void> release_;
  std::shared_future<void> released_ = release_.get_future();
  // Declared last, so destroyed first: the handlers use released_, which must outlive the server.
  LoopbackServer server_;
};

TEST_F(HttpTest, GetsAndPosts) {
  // The limit is inclusive: "hello" has 5 bytes and passes at 5, but fails at 4.
  EXPECT_EQ(Await(HttpRequest::Get(Url("/hello"), {.maxBytes = 5})), "hello");
  EXPECT_EQ(Await(HttpRequest::Get(Url("/moved"))), "hello");
  // A space is written as %20 and a plus as %2B, and an empty value keeps its equals sign.
  EXPECT_EQ(Await(HttpRequest::PostForm(Url("/form"), {{"entry.1", "a&b=c +é\n"}, {"x y", ""}})),
            "application/x-www-form-urlencoded entry.1=a%26b%3Dc%20%2B%C3%A9%0A&x%20y=");
}

TEST_F(HttpTest, FailuresGiveTheirReason) {
  EXPECT_EQ(Await(HttpRequest::Get(Url("/missing"))), "error: HTTP status 404");
  EXPECT_EQ(Await(HttpRequest::Get(Url("/hello"), {.maxBytes = 4})),
            "error: The reply is longer than 4 bytes");
  EXPECT_EQ(Await(HttpRequest::Get(Url("/stuck"), {.timeOut = 0.05f})), "error: Timeout was reached");
  EXPECT_EQ(Await(HttpRequest::Get("file:///etc/passwd")), "error: Unsupported protocol");
  // The scheme rule must hold for the target of a redirect too, not just for the first address.
  EXPECT_EQ(Await(HttpRequest::Get(Url("/to-file"))), "error: Unsupported protocol");
}

TEST_F(HttpTest, FramesGoOnWhileAServerStallsAndDroppingTheRequestCancelsIt) {
  // With an hour's time-out, only destroying the request can end it promptly. That happens at the
  // end of the test body, before the fixture releases the handler.
  const HttpRequest stuck = HttpRequest::Get(Url("/stuck"), {.timeOut = 3600.f});
  EXPECT_EQ(Await(HttpRequest::Get(Url("/hello"))), "hello");
  EXPECT_FALSE(stuck.IsDone());
}

}  // namespace
}  // namespace ks::test

/*
 * Runs each request on a thread of its own and lets the game ask, without blocking, whether it has
 * ended. The worker sets up curl, drives the transfer and gathers the body, then stores a reply or
 * an error and raises done_. Until then the reply is the worker's alone. Destroying a request
 * cancels it and waits for its thread.
 */
#include "engine/net/http_request.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <atomic>
#include <cmath>
#include <optional>
#include <thread>

namespace ks::inline engine {
namespace {

constexpr long kMaxRedirects = 5;
constexpr int kPollMilliseconds = 200;

CURLM* NewSession() {
  // A static local is initialised once, even if several threads arrive together.
  [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
  return curl_multi_init();
}

}  // namespace

// The worker and curl both hold its address, so it can be neither copied nor moved. HttpRequest
// moves a pointer to it instead.
class HttpRequest::Transfer {
 public:
  Transfer(std::string url, std::optional<std::string> form, HttpLimits limits)
      : url_(std::move(url)), form_(std::move(form)), limits_(limits), worker_([this] {
          reply_.emplace(Run());
          // Raised only after the reply is stored, so whoever reads true may also read the reply.
          done_ = true;
        }) {}
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    // The flag goes first, or the woken worker could find it unset and sleep again. The session is
    // freed only after the join, because the worker uses it to the end.
    cancelled_ = true;
    curl_multi_wakeup(session_);
    worker_.join();
    curl_multi_cleanup(session_);
  }

  bool IsDone() const { return done_; }
  const Result<std::string>& Reply() const {
    KS_ASSERT(reply_.has_value());
    return *reply_;
  }

 private:
  Result<std::string> Run() {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl || !session_) return Error{"The network library could not start"};
    Configure(curl.get());
    const CURLcode outcome = Exchange(curl.get());
    // Asked before the outcome, which would report this merely as a failed write.
    if (tooLarge_) return Error{fmt::format("The reply is longer than {} bytes", limits_.maxBytes)};
    if (outcome != CURLE_OK) return Error{curl_easy_strerror(outcome)};
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    if (status < 200 || status > 299) return Error{fmt::format("HTTP status {}", status)};
    return std::move(body_);
  }

  void Configure(CURL* curl) {
    // Zero would mean no limit at all to curl, so zero and less fall back to the default. Rounding
    // up below serves the same end: 0.0004 s becomes 1 ms, not 0.
    const float timeOut = limits_.timeOut > 0.f ? limits_.timeOut : HttpLimits{}.timeOut;
    curl_easy_setopt(curl, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that began with https may not be redirected to plain http.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, url_.starts_with("http:") ? "http,https" : "https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(timeOut * 1000.f)));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);  // Cancelling must not wait for a slow name lookup.
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    // This also makes the request a POST, even with an empty form. Curl keeps the pointer without
    // copying, so form_ must stay unchanged until the transfer ends.
    if (form_) curl_easy_setopt(curl, CURLOPT_POSTFIELDS, form_->c_str());
  }

  CURLcode Exchange(CURL* curl) {
    curl_multi_add_handle(session_, curl);
    int running = 1;
    while (!cancelled_ && curl_multi_perform(session_, &running) == CURLM_OK && running > 0) {
      // Sleeps until there is traffic or a wakeup, but 200 ms at the most.
      curl_multi_poll(session_, nullptr, 0, kPollMilliseconds, nullptr);
    }
    int queued = 0;
    const CURLMsg* ending = curl_multi_info_read(session_, &queued);
    // A cancelled transfer leaves no message and counts as aborted. The result is copied out here
    // because the message does not survive the removal of the handle.
    const CURLcode outcome = ending ? ending->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(session_, curl);
    return outcome;
  }

  static size_t Receive(char* bytes, size_t /*one*/, size_t count, void* transfer) {
    auto& self = *static_cast<Transfer*>(transfer);
    // With a limit of 10 bytes and 8 received, 2 more are accepted and 3 are not. Taking fewer
    // bytes than offered makes curl give up.
    self.tooLarge_ = self.body_.size() + count > self.limits_.maxBytes;
    if (self.tooLarge_) return 0;
    self.body_.append(bytes, count);
    return count;
  }

  std::string url_;
  std::optional<std::string> form_;
  HttpLimits limits_;
  CURLM* session_ = NewSession();

  // The worker's own until `done_`.
  std::string body_;
  bool tooLarge_ = false;
  std::optional<Result<std::string>> reply_;

  std::atomic<bool> cancelled_ = false;
  std::atomic<bool> done_ = false;
  std::thread worker_;  ///< Last, so that it starts with all the rest in place.
};

HttpRequest HttpRequest::Get(std::string url, HttpLimits limits) {
  return HttpRequest(std::make_unique<Transfer>(std::move(url), std::nullopt, limits));
}

HttpRequest HttpRequest::PostForm(std::string url, const FormFields& fields, HttpLimits limits) {
  std::string form;
  for (const auto& [name, value] : fields) {
    form += fmt::format("{}{}={}", form.empty() ? "" : "&", PercentEncode(name), PercentEncode(value));
  }
  return HttpRequest(std::make_unique<Transfer>(std::move(url), std::move(form), limits));
}

HttpRequest::HttpRequest(std::unique_ptr<Transfer> transfer) : transfer_(std::move(transfer)) {}
// A request that was moved from has no transfer: it may only be destroyed or assigned to.
HttpRequest::HttpRequest(HttpRequest&&) noexcept = default;
HttpRequest& HttpRequest::operator=(HttpRequest&&) noexcept = default;
HttpRequest::~HttpRequest() = default;

bool HttpRequest::IsDone() const { return transfer_->IsDone(); }

Routine HttpRequest::Finished() const {
  // Waits at least one frame, even for a request that has already ended.
  do {
    co_await NextFrame();
  } while (!IsDone());
}

const Result<std::string>& HttpRequest::Reply() const {
  KS_ASSERT(IsDone());
  return transfer_->Reply();
}

std::string PercentEncode(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    const bool isPlain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                         std::string_view("-._~").find(c) != std::string_view::npos;
    // Works byte by byte: a space becomes %20, and a letter of two bytes in UTF-8 becomes two
    // escapes. The cast keeps bytes above 127 from turning negative.
    encoded += isPlain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return encoded;
}

}  // namespace ks::inline engine

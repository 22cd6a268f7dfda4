#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/result.h"
#include "engine/scene/routine.h"

namespace ks::inline engine {

/// Names and values, sent in this order.
using FormFields = std::vector<std::pair<std::string, std::string>>;

struct HttpLimits {
  float timeOut =
      30.f;  ///< Seconds for the whole exchange. 0 or less counts as the default: nothing waits for ever.
  size_t maxBytes = 1 << 20;  ///< Of the reply's body.
};

/// One HTTP or HTTPS exchange, which runs on a thread of its own and is cancelled when dropped.
/// Certificates are checked, and a redirect cannot lead from HTTPS to HTTP.
///
///     const HttpRequest request = HttpRequest::Get(url, {.timeOut = 3.f});
///     co_await request.Finished();
///     if (request.Reply()) Use(*request.Reply()); else Log::Error("{}", request.Reply().Message());
class HttpRequest {
 public:
  static HttpRequest Get(std::string url, HttpLimits limits = {});
  static HttpRequest PostForm(std::string url, const FormFields& fields, HttpLimits limits = {});

  HttpRequest(HttpRequest&&) noexcept;
  HttpRequest& operator=(HttpRequest&&) noexcept;
  ~HttpRequest();

  bool IsDone() const;
  /// Ends in a later frame, once the request is done. The request must outlive the wait.
  Routine Finished() const;
  /// The body, or what went wrong: any status outside 200..299 is an error. Only once it is done.
  const Result<std::string>& Reply() const;

 private:
  class Transfer;

  explicit HttpRequest(std::unique_ptr<Transfer> transfer);

  std::unique_ptr<Transfer> transfer_;
};

/// Makes any text safe as one part of an address or a form.
std::string PercentEncode(std::string_view text);

}  // namespace ks::inline engine

#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/enum.h"

namespace ks::platform {

KS_ENUM(TaskState, Running, Completed, Faulted, Canceled);

struct TaskError {
  std::string message;
  std::optional<int> serviceCode;  ///< Set when the service itself raised the error.
};

/// How a request to the analytics or the remote-values service ended.
struct TaskResult {
  TaskState state = TaskState::Completed;
  std::vector<TaskError> errors;
};

using TaskCallback = std::function<void(const TaskResult&)>;

/// Thrown by a service that cannot do what a direct call asks of it.
class ServiceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace ks::platform

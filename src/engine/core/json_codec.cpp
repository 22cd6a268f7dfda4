#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/core/json.h"

namespace ks::inline engine {

/// Converts to and from the parsing library's values, which are too slow to compile for a shared header.
struct JsonCodec {
  using Foreign = nlohmann::ordered_json;
  static constexpr int kMaxDepth = 64;

  static Json Scalar(const Foreign& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_unsigned() && !std::in_range<int64_t>(value.get<uint64_t>()))
      return value.get<double>();
    if (value.is_number_integer()) return value.get<int64_t>();
    return value.is_number() ? Json(value.get<double>()) : Json();
  }

  static Json Import(const Foreign& value, std::string_view source, const std::string& path) {
    Json json = value.is_array() ? Json::Array() : value.is_object() ? Json::Object() : Scalar(value);
    json.place_ = path.empty() ? std::string(source) : fmt::format("{}: {}", source, path);
    if (value.is_array()) {
      for (const Foreign& item : value)
        json.Push(Import(item, source, fmt::format("{}[{}]", path, json.children_.size())));
    } else if (value.is_object()) {
      for (const auto& [key, member] : value.items())
        json.Set(key, Import(member, source, path.empty() ? key : fmt::format("{}.{}", path, key)));
    }
    return json;
  }

  static Foreign Export(const Json& json) {
    if (json.IsNull()) return nullptr;
    if (json.kind_ != Json::Kind::Array && json.kind_ != Json::Kind::Object) {
      return std::visit([](const auto& scalar) { return Foreign(scalar); }, json.scalar_);
    }
    Foreign value = json.kind_ == Json::Kind::Array ? Foreign::array() : Foreign::object();
    for (const Json& child : json.children_)
      (value.is_array() ? value.emplace_back() : value[child.key_]) = Export(child);
    return value;
  }
};

Result<Json> Json::Parse(std::string_view text, std::string_view source) {
  using Foreign = JsonCodec::Foreign;
  const auto limitDepth = [](int depth, Foreign::parse_event_t, Foreign&) {
    if (depth > JsonCodec::kMaxDepth) throw JsonError("nested too deeply");
    return true;
  };
  try {
    return JsonCodec::Import(Foreign::parse(text, limitDepth), source, "");
  } catch (const std::exception& failure) {
    std::string_view problem = failure.what();
    if (problem.starts_with("[json.")) problem.remove_prefix(problem.find(' ') + 1);
    return Error{fmt::format("{}: {}", source, problem)};
  }
}

std::string Json::Dump(int indent) const {
  return JsonCodec::Export(*this).dump(indent, ' ', false, JsonCodec::Foreign::error_handler_t::replace);
}

}  // namespace ks::inline engine

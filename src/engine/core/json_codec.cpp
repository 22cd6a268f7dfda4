#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/core/json.h"

namespace ks::inline engine {

using Foreign = nlohmann::ordered_json;

/// Builds our values straight from the parser's events, in one pass: no tree of the library's in between, and
/// each object's keys found through its own index, so that reading takes time in step with the text's length.
class JsonBuilder {
 public:
  static constexpr size_t kMaxDepth = 64;

  explicit JsonBuilder(std::string_view source) : source_(std::make_shared<const std::string>(source)) {}
  Json Take() { return std::move(root_); }

  bool null() {
    Add(Json());
    return true;
  }
  bool boolean(bool value) {
    Add(Json(value));
    return true;
  }
  bool number_integer(int64_t value) {
    Add(Json(value));
    return true;
  }
  bool number_unsigned(uint64_t value) {
    Add(std::in_range<int64_t>(value) ? Json(static_cast<int64_t>(value)) : Json(static_cast<double>(value)));
    return true;
  }
  bool number_float(double value, const std::string&) {
    Add(Json(value));
    return true;
  }
  bool string(std::string& value) {
    Add(Json(std::move(value)));
    return true;
  }
  bool binary(Foreign::binary_t&) { return false; }  // JSON text has none.

  bool start_object(size_t) {
    Open(Add(Json::Object()));
    return true;
  }
  bool start_array(size_t) {
    Open(Add(Json::Array()));
    return true;
  }
  bool end_object() {
    Close();
    return true;
  }
  bool end_array() {
    Close();
    return true;
  }
  /// A repeated key keeps its first place and takes the last value, as the library's own objects do.
  bool key(std::string& key) {
    member_ = &open_.back()->MemberToFill(key);
    return true;
  }

  bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& failure) {
    throw JsonError(failure.what());
  }

 private:
  /// Puts the value where the text has it, and tells it where that is for error messages.
  Json& Add(Json value) {
    if (open_.size() > kMaxDepth) throw JsonError("nested too deeply");
    if (open_.empty()) {
      value.hangs_ = Json::Hangs::AsRoot;
      value.within_ = source_;
      return root_ = std::move(value);
    }
    // Open containers only gain children while they are the innermost, so the pointers to them hold.
    Json& parent = *open_.back();
    const bool inRoot = open_.size() == 1;
    value.within_ = places_.back();
    if (parent.kind_ == Json::Kind::Array) {
      value.hangs_ = inRoot ? Json::Hangs::ItemOfRoot : Json::Hangs::Item;
      value.position_ = static_cast<uint32_t>(parent.children_.size());
      return parent.children_.emplace_back(std::move(value));
    }
    value.hangs_ = inRoot ? Json::Hangs::MemberOfRoot : Json::Hangs::Member;
    value.key_ = std::move(member_->key_);
    return *member_ = std::move(value);
  }

  /// One place for each container, shared by its children.
  void Open(Json& container) {
    open_.push_back(&container);
    places_.push_back(open_.size() == 1 ? source_ : std::make_shared<const std::string>(container.Place()));
  }
  void Close() {
    open_.pop_back();
    places_.pop_back();
  }

  std::shared_ptr<const std::string> source_;
  Json root_;
  std::vector<Json*> open_;
  std::vector<std::shared_ptr<const std::string>> places_;
  Json* member_ = nullptr;
};

/// Converts to the library's values, which are too slow to compile for a shared header, for writing.
struct JsonCodec {
  static Foreign Export(const Json& json) {
    if (json.IsNull()) return nullptr;
    if (json.kind_ == Json::Kind::Array) {
      Foreign value = Foreign::array();
      for (const Json& child : json.children_) value.push_back(Export(child));
      return value;
    }
    if (json.kind_ == Json::Kind::Object) {
      // Our keys are unique already: appending skips the library's search for each one, which would make
      // writing a large object take time in step with the square of its size.
      Foreign value = Foreign::object();
      auto& members = static_cast<Foreign::object_t::Container&>(value.get_ref<Foreign::object_t&>());
      members.reserve(json.children_.size());
      for (const Json& child : json.children_) members.emplace_back(child.key_, Export(child));
      return value;
    }
    return std::visit([](const auto& scalar) { return Foreign(scalar); }, json.scalar_);
  }
};

Result<Json> Json::Parse(std::string_view text, std::string_view source) {
  try {
    JsonBuilder builder(source);
    Foreign::sax_parse(text, &builder);
    return builder.Take();
  } catch (const std::exception& failure) {
    std::string_view problem = failure.what();
    if (problem.starts_with("[json.")) problem.remove_prefix(problem.find(' ') + 1);
    return Error{fmt::format("{}: {}", source, problem)};
  }
}

std::string Json::Dump(int indent) const {
  return JsonCodec::Export(*this).dump(indent, ' ', false, Foreign::error_handler_t::replace);
}

}  // namespace ks::inline engine

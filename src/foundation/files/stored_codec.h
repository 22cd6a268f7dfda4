#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/nrbf/object.h"
#include "foundation/files/stored.h"

/// Turns the description in a Stored<T> into a class of the file format, a writer and a reader.
namespace ks::foundation {

// A field's access decides under which names a derived class stores it.
inline constexpr nrbf::Access kPublic = nrbf::Access::Public;
inline constexpr nrbf::Access kProtected = nrbf::Access::Protected;
inline constexpr nrbf::Access kPrivate = nrbf::Access::Private;

template <class T>
concept HasStoredBase = requires { typename Stored<T>::Base; };

template <class T>
const nrbf::Class& ClassOf();
template <class T>
nrbf::Object ToStored(const T& record);
/// Fields that `stored` lacks keep their values. Throws if it lacks one that is held by a shared_ptr.
template <class T>
void FromStored(const nrbf::Object& stored, T& record);

/// Besides plain fields, each of the three visitors below takes these:
///   Text       a text that is null in the file while it is empty;
///   Null       a member that the file has a place for, and that is never filled;
///   BaseList   a list declared with a base class of what it holds.
class FieldDescriber {
 public:
  std::vector<nrbf::Field> fields;

  template <class T>
  void operator()(const char* name, const T& value, nrbf::Access access = kPublic) {
    fields.push_back({name, TypeOf(value), access});
  }
  void Text(const char* name, const std::string& text, nrbf::Access access = kPublic) {
    (*this)(name, text, access);
  }
  void Null(const char* name, const nrbf::Class& type, nrbf::Access access = kPublic) {
    fields.push_back({name, type, access});
  }
  void BaseList(const char* name, const nrbf::Class& base, const auto&, nrbf::Access access = kPublic) {
    fields.push_back({name, nrbf::ListOf(base), access});
  }

 private:
  static nrbf::Type TypeOf(bool) { return nrbf::kBoolean; }
  static nrbf::Type TypeOf(int32_t) { return nrbf::kInt32; }
  static nrbf::Type TypeOf(int64_t) { return nrbf::kInt64; }
  static nrbf::Type TypeOf(float) { return nrbf::kSingle; }
  static nrbf::Type TypeOf(const std::string&) { return nrbf::kString; }
  template <class T>
  static nrbf::Type TypeOf(const T&) {
    return ClassOf<T>();
  }
  template <class T>
  static nrbf::Type TypeOf(const std::shared_ptr<T>&) {
    return ClassOf<T>();
  }
  template <class T>
  static nrbf::Type TypeOf(const std::vector<T>&) {
    return nrbf::ListOf(ClassOf<T>());
  }
};

template <class T>
concept PlainField = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>;

/// Visits the fields in the order of the class's own list: a class's own, then each base's.
class FieldWriter {
 public:
  explicit FieldWriter(nrbf::Object& stored) : next_(stored.Values().data()) {}

  template <class T>
  void WriteAll(const T& record) {
    Stored<T>::Fields(record, *this);
    if constexpr (HasStoredBase<T>) WriteAll<typename Stored<T>::Base>(record);
  }

  void operator()(const char*, const auto& value, nrbf::Access = kPublic) { *next_++ = ValueOf(value); }
  void Text(const char*, const std::string& text, nrbf::Access = kPublic) {
    *next_++ = text.empty() ? nrbf::Value(nullptr) : nrbf::Value(text);
  }
  void Null(const char*, const nrbf::Class&, nrbf::Access = kPublic) { *next_++ = nullptr; }
  void BaseList(const char* name, const nrbf::Class&, const auto& list, nrbf::Access = kPublic) {
    (*this)(name, list);
  }

 private:
  template <class T>
  static nrbf::Value ValueOf(const T& value) {
    if constexpr (PlainField<T>) {
      return value;
    } else {
      return ToStored(value);
    }
  }
  template <class T>
  static nrbf::Value ValueOf(const std::shared_ptr<T>& value) {
    return ToStored(*value);
  }
  template <class T>
  static nrbf::Value ValueOf(const std::vector<T>& values) {
    nrbf::List list;
    list.reserve(values.size());
    for (const T& value : values) list.emplace_back(ToStored(value));
    return list;
  }

  nrbf::Value* next_;
};

class FieldReader {
 public:
  explicit FieldReader(const nrbf::Object& stored) : stored_(stored) {}

  template <class T>
  void operator()(const char* name, T& value, nrbf::Access = kPublic) const {
    if constexpr (PlainField<T>) {
      stored_.Get(name, value);
    } else if (const nrbf::Object* object = stored_.GetObject(name)) {
      FromStored(*object, value);
    }
  }
  template <class T>
  void operator()(const char* name, std::shared_ptr<T>& value, nrbf::Access = kPublic) const {
    const nrbf::Object* object = stored_.GetObject(name);
    if (!object) throw std::runtime_error(stored_.GetClass().Name() + " has no " + name);
    FromStored(*object, *value);
  }
  /// A null list reads as an empty one, and null elements are dropped.
  template <class T>
  void operator()(const char* name, std::vector<T>& values, nrbf::Access = kPublic) const {
    values.clear();
    const nrbf::List* list = stored_.GetList(name);
    if (!list) return;
    for (const nrbf::Value& element : *list) {
      if (const nrbf::Object* object = element.AsObject()) FromStored(*object, values.emplace_back());
    }
  }
  void Text(const char* name, std::string& text, nrbf::Access = kPublic) const { (*this)(name, text); }
  void Null(const char*, const nrbf::Class&, nrbf::Access = kPublic) const {}
  void BaseList(const char* name, const nrbf::Class&, auto& list, nrbf::Access = kPublic) const {
    (*this)(name, list);
  }

 private:
  const nrbf::Object& stored_;
};

template <class T>
const nrbf::Class& ClassOf() {
  static const nrbf::Class described = [] {
    using Layout = Stored<T>;
    if constexpr (std::is_enum_v<T>) {
      return nrbf::Class::Enum(Layout::kName, Layout::kLibrary);
    } else {
      const T sample{};
      FieldDescriber describer;
      Layout::Fields(sample, describer);
      if constexpr (HasStoredBase<T>) {
        return nrbf::Class(Layout::kName, Layout::kLibrary, ClassOf<typename Layout::Base>(),
                           describer.fields);
      } else {
        return nrbf::Class(Layout::kName, Layout::kLibrary, describer.fields);
      }
    }
  }();
  return described;
}

template <class T>
nrbf::Object ToStored(const T& record) {
  nrbf::Object stored(ClassOf<T>());
  FieldWriter(stored).WriteAll(record);
  return stored;
}

template <class T>
void FromStored(const nrbf::Object& stored, T& record) {
  const FieldReader reader(stored);
  // An element of a BaseList may be of the base class only.
  if (stored.GetClass().IsA(ClassOf<T>())) Stored<T>::Fields(record, reader);
  if constexpr (HasStoredBase<T>) FromStored<typename Stored<T>::Base>(stored, record);
}

}  // namespace ks::foundation

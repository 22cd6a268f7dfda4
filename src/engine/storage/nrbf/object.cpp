/*
 * Stores an object's values in a vector parallel to its class's fields, and finds each by the
 * index that the class gives for a name. Setting by name checks the value's type first, and
 * reading by name checks the type asked for. Each value starts out absent, which is distinct from
 * null.
 */
#include "engine/storage/nrbf/object.h"

#include <algorithm>
#include <stdexcept>

namespace ks::inline engine::nrbf {

Object::Object(const Class& of) : of_(&of), values_(of.Fields().size()) {}

Object& Object::Set(std::string_view field, Value value) {
  const std::size_t index = IndexOf(field);
  // Checked before the assignment, so a refused value leaves the old one in place.
  if (!value.Fits(of_->Fields()[index].type)) ThrowWrongType(field);
  values_[index] = std::move(value);
  return *this;
}

const Object* Object::GetObject(std::string_view field) const { return Find<Object>(field); }

const List* Object::GetList(std::string_view field) const { return Find<List>(field); }

std::span<const Value> Object::Values() const { return values_; }

// Writes through this span bypass the check in Set, so the caller must match the field types
// itself.
std::span<Value> Object::Values() { return values_; }

bool Object::operator==(const Object& other) const = default;

std::size_t Object::IndexOf(std::string_view field) const {
  const std::size_t index = of_->FindField(field);
  if (index == Class::kNoField) throw std::logic_error(of_->Name() + " has no field " + std::string(field));
  return index;
}

void Object::ThrowWrongType(std::string_view field) const {
  throw std::logic_error(of_->Name() + "." + std::string(field) + " is of another type");
}

bool Value::Fits(Type type) const {
  switch (type.kind) {
    case Type::Kind::Boolean: return Is<bool>();
    case Type::Kind::Int32:
    case Type::Kind::Enum: return Is<std::int32_t>();
    // There is no widening: a plain 5 is held as an int32 and does not fit here.
    case Type::Kind::Int64: return Is<std::int64_t>();
    case Type::Kind::Single: return Is<float>();
    case Type::Kind::String: return Is<std::nullptr_t>() || Is<std::string>();
    case Type::Kind::Object:
      return Is<std::nullptr_t>() || (Is<Object>() && AsObject()->GetClass().IsA(*type.of));
    case Type::Kind::List: {
      // The element class converts to a Type, so null elements fit a list of objects, and an empty
      // list always fits.
      const auto fits = [&](const Value& element) { return element.Fits(*type.of); };
      return Is<std::nullptr_t>() || (Is<List>() && std::ranges::all_of(std::get<List>(data), fits));
    }
  }
  return false;
}

}  // namespace ks::inline engine::nrbf

/*
 * Flattens a class and its bases into one field list when it is constructed, and derives the
 * stored member names from that. Own fields come first, so a base's fields are always the tail of
 * a derived class's list. Both lists are then indexed by name, and the resulting field indices are
 * what objects use to place their values.
 */
#include "engine/storage/nrbf/class.h"

#include <utility>

#include "engine/storage/nrbf/format.h"

namespace ks::inline engine::nrbf {

Type::Type(const Class& named) : kind(named.IsEnum() ? Kind::Enum : Kind::Object), of(&named) {}

Class::Class(std::string name, std::string library, std::vector<Field> fields)
    : Class(std::move(name), std::move(library), nullptr, std::move(fields), false) {}

Class::Class(std::string name, std::string library, const Class& base, std::vector<Field> ownFields)
    : Class(std::move(name), std::move(library), &base, std::move(ownFields), false) {}

Class Class::Enum(std::string name, std::string library) {
  return {std::move(name), std::move(library), nullptr, {{std::string(kEnumValueMember), kInt32}}, true};
}

Class::Class(std::string name, std::string library, const Class* base, std::vector<Field> ownFields,
             bool isEnum)
    : name_(std::move(name)),
      library_(std::move(library)),
      base_(base),
      isEnum_(isEnum),
      fields_(std::move(ownFields)),
      ownFieldCount_(fields_.size()) {
  // ownFieldCount_ was taken before this insertion, so it still marks where the inherited fields
  // begin.
  if (base) fields_.insert(fields_.end(), base->fields_.begin(), base->fields_.end());
  ListMembers();
  // The keys are views into the strings of members_ and fields_, so neither vector may change from
  // here on.
  for (const Member& member : members_) fieldByName_.emplace(member.name, member.field);
  // Inherited private fields get their plain name here; emplace leaves a name that is already
  // taken with its earlier field.
  for (std::size_t i = 0; i < fields_.size(); ++i) fieldByName_.emplace(fields_[i].name, i);
}

void Class::ListMembers() {
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    if (i < ownFieldCount_ || fields_[i].access != Access::Private) members_.push_back({fields_[i].name, i});
  }
  for (const Class* ancestor = base_; ancestor; ancestor = ancestor->base_) {
    // An ancestor's fields are the tail of ours.
    const std::size_t first = fields_.size() - ancestor->fields_.size();
    for (std::size_t i = 0; i < ancestor->fields_.size(); ++i) {
      const Field& field = ancestor->fields_[i];
      // A private field is listed only behind its declaring class, a protected one behind every
      // ancestor that has it.
      const bool ownPrivate = field.access == Access::Private && i < ancestor->ownFieldCount_;
      if (ownPrivate || field.access == Access::Protected) {
        // For kStage in the header's example, first is 4 - 3 = 1, so _timeTrial, at 2 in ItemData,
        // gives "ItemData+_timeTrial" for field 3.
        members_.push_back({ancestor->name_ + "+" + field.name, first + i});
      }
    }
  }
}

bool Class::IsA(const Class& other) const {
  for (const Class* candidate = this; candidate; candidate = candidate->base_) {
    // Classes are compared by address, so a second definition with the same name does not match.
    if (candidate == &other) return true;
  }
  return false;
}

std::size_t Class::FindField(std::string_view fieldName) const {
  const auto found = fieldByName_.find(fieldName);
  return found == fieldByName_.end() ? kNoField : found->second;
}

}  // namespace ks::inline engine::nrbf

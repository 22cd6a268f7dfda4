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
    : name(std::move(name)),
      library(std::move(library)),
      base(base),
      isEnum(isEnum),
      fields(std::move(ownFields)),
      ownFieldCount(fields.size()) {
  if (base) fields.insert(fields.end(), base->fields.begin(), base->fields.end());
  ListMembers();
  for (const Member& member : members) fieldByName.emplace(member.name, member.field);
  for (std::size_t i = 0; i < fields.size(); ++i) fieldByName.emplace(fields[i].name, i);
}

void Class::ListMembers() {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i < ownFieldCount || fields[i].access != Access::Private) members.push_back({fields[i].name, i});
  }
  for (const Class* ancestor = base; ancestor; ancestor = ancestor->base) {
    // An ancestor's fields are the tail of ours.
    const std::size_t first = fields.size() - ancestor->fields.size();
    for (std::size_t i = 0; i < ancestor->fields.size(); ++i) {
      const Field& field = ancestor->fields[i];
      const bool ownPrivate = field.access == Access::Private && i < ancestor->ownFieldCount;
      if (ownPrivate || field.access == Access::Protected) {
        members.push_back({ancestor->name + "+" + field.name, first + i});
      }
    }
  }
}

bool Class::IsA(const Class& other) const {
  for (const Class* candidate = this; candidate; candidate = candidate->base) {
    if (candidate == &other) return true;
  }
  return false;
}

std::size_t Class::FindField(std::string_view fieldName) const {
  const auto found = fieldByName.find(fieldName);
  return found == fieldByName.end() ? kNoField : found->second;
}

}  // namespace ks::inline engine::nrbf

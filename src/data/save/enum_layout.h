/*
 * Gives each enumeration of the save file the type name and library it is stored under. There is
 * no Fields here, as an enumeration has no members to list.
 */
#pragma once

#include "data/config/game_config.h"
#include "data/stages/mini_missions.h"
#include "foundation/files/stored_codec.h"

// The enumerations of the save file.
namespace ks::foundation {

// The only one here under the framework's library. ks::data::CurrencyType is an alias of the
// foundation type, so this also serves code that uses the foundation name.
template <>
struct Stored<data::CurrencyType> {
  static constexpr const char* kName = "CurrencyType";
  static constexpr const char* kLibrary = kFrameworkLibrary;
};

template <>
struct Stored<data::GameFlowMode> {
  static constexpr const char* kName = "GameFlowMode";
  static constexpr const char* kLibrary = kGameLibrary;
};

template <>
struct Stored<data::GameMode> {
  static constexpr const char* kName = "GameMode";
  static constexpr const char* kLibrary = kGameLibrary;
};

template <>
struct Stored<data::MissionType> {
  static constexpr const char* kName = "MissionType";
  static constexpr const char* kLibrary = kGameLibrary;
};

template <>
struct Stored<data::MissionRewardType> {
  static constexpr const char* kName = "MissionRewardType";
  static constexpr const char* kLibrary = kGameLibrary;
};

}  // namespace ks::foundation

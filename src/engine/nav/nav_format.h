#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cstdint>
#include <memory>
#include <string_view>

// What the baker and the reader of navigation meshes agree on. The bytes are a NavFileHeader, then for each
// tile its size and its data. They are a product of the build, for the machine that it targets.
namespace ks::inline engine {

inline constexpr uint32_t kNavFileMagic = 0x3156414e;  // "NAV1"
inline constexpr unsigned short kWalkableFlag = 1;
/// A path across the whole city visits more polygons than the usual few thousand.
inline constexpr int kNavSearchNodes = 16384;

struct NavFileHeader {
  uint32_t magic = kNavFileMagic;
  uint32_t checksum = 0;  ///< Of all that follows it.
  dtNavMeshParams params{};
};

inline uint32_t NavChecksum(std::string_view file) {
  uint32_t hash = 2166136261u;
  for (const char byte : file.substr(offsetof(NavFileHeader, params)))
    hash = (hash ^ static_cast<uint8_t>(byte)) * 16777619u;
  return hash;
}

/// Owns an object that Recast or Detour made and must free.
template <class T>
using NavOwner = std::unique_ptr<T, void (*)(T*)>;

}  // namespace ks::inline engine

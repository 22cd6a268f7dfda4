/*
 * Builds a town of nodes under a given parent, on a grid with one junction every kPitch metres.
 * Build lays a single ground mesh, then visits the junctions and hangs from each the streets
 * towards +x and +z, the block between them and, where due, the lights. The constants tie these
 * together: streets, blocks and stop boxes are all placed from kSetBack.
 */
#pragma once

#include "engine/physics/collider.h"
#include "foundation/layers.h"
#include "world/traffic/traffic_lights.h"
#include "world/traffic/waypoints_container.h"

namespace ks::test {

/// A town of square blocks for traffic to drive in: ground, buildings, streets, and lights at every other
/// inner junction.
struct StreetGrid {
  static constexpr float kPitch = 120.f;
  static constexpr float kSetBack = 12.f;  ///< From a junction's centre to the ends of its streets.
  static constexpr float kLaneOffset = 4.f;

  /// A straight segment of four waypoints.
  static world::WaypointsContainer& AddStreet(Node& parent, Vec3 from, Vec3 to) {
    Node& street = parent.AddChild("Street");
    // Dividing by 3 puts waypoints on both ends: a street from 12 to 108 gets them at 12, 44, 76
    // and 108.
    for (int i = 0; i < 4; ++i)
      street.AddChild("Waypoint", {Lerp(from, to, static_cast<float>(i) / 3.f), LookRotation(to - from)});
    return street.Add<world::WaypointsContainer>();
  }

  /// `size` by `size` junctions, the first at the origin.
  static void Build(Node& town, int size) {
    // The square runs from -1 to 1 before scaling, so with size 4 it reaches 480 m each way, past
    // the last block's edge at 468 m.
    auto ground = std::make_shared<MeshData>(
        MeshData{{{{-1, 0, -1}}, {{-1, 0, 1}}, {{1, 0, 1}}, {{1, 0, -1}}}, {0, 1, 2, 0, 2, 3}});
    Node& floor = town.AddChild("Ground", {.scale = Vec3(kPitch * static_cast<float>(size))});
    floor.SetLayer(foundation::layers::kGround);
    floor.Add<MeshCollider>(ground);

    for (int x = 0; x < size; ++x) {
      for (int z = 0; z < size; ++z) {
        const Vec3 junction = Vec3(x, 0, z) * kPitch;
        // The last row and column have no neighbour to lead to, so no street leaves the grid.
        if (x + 1 < size)
          AddStreet(town, junction + kRight * kSetBack, junction + kRight * (kPitch - kSetBack));
        if (z + 1 < size)
          AddStreet(town, junction + kForward * kSetBack, junction + kForward * (kPitch - kSetBack));
        // The box is 96 m wide around the middle of the cell, which leaves 24 m between blocks,
        // and 20 m high around y = 10, so it stands on the ground.
        Node& block = town.AddChild("Block", {junction + Vec3(kPitch / 2.f, 10.f, kPitch / 2.f)});
        block.SetLayer(foundation::layers::kBuilding);
        block.Add<BoxCollider>(Vec3(kPitch - 2.f * kSetBack, 20.f, kPitch - 2.f * kSetBack));
        // With size 4 the inner junctions are 1 and 2 on each axis, and the even sums leave (1, 1)
        // and (2, 2).
        if (std::min(x, z) > 0 && std::max(x, z) + 1 < size && (x + z) % 2 == 0)
          AddLights(town.AddChild("Lights", {junction}));
      }
    }
  }

  static world::TrafficLights2& AddLights(Node& junction) {
    const auto head = [&](float yaw) -> world::TrafficLight& {
      Node& arm = junction.AddChild("Head", {.rotation = Euler(0.f, yaw, 0.f)});
      // The offset is in the arm's frame, so the yaw carries it round the junction. At yaw 0 it
      // lies at x = 4, z = -15, which is 3 m into the street that ends at -12.
      Node& stop = arm.AddChild("Stop", {{kLaneOffset, 1.f, -kSetBack - 3.f}});
      stop.SetLayer(foundation::layers::kStopBox);
      stop.SetTag(foundation::tags::kObstacle);
      stop.Add<BoxCollider>(Vec3(6.f, 2.f, 0.4f));
      auto& light = arm.Add<world::TrafficLight>();
      light.StopCollider = stop;
      return light;
    };
    auto& lights = junction.Add<world::TrafficLights2>();
    lights.trafficLight_S = head(0.f);
    lights.trafficLight_W = head(90.f);
    lights.trafficLight_N = head(180.f);
    lights.trafficLight_E = head(270.f);
    return lights;
  }
};

}  // namespace ks::test

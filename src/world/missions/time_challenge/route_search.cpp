/*
 * Walks a graph at random, depth first, and collects stops until the route has the wanted number.
 * Step calls itself for each way on and, except at the start, undoes its own stop when no way
 * leads to a full route. The route, links and visited points grow and shrink with the recursion,
 * and nothing resets them, so an object serves one call of From.
 */
#include "world/missions/time_challenge/route_search.h"

#include <algorithm>
#include "world/guidance/realtime_path_finding.h"

namespace ks::world {

namespace {

constexpr float kSharpestTurn = 135.f;  // Degrees.

}  // namespace

RouteSearch::RouteSearch(const std::vector<Point>& graph, int numberOfPoints, float distance, bool isLogDebug)
    : graph_(graph), numberOfPoints_(numberOfPoints), distance_(distance), isLogDebug_(isLogDebug) {}

MapPointContainer::Route RouteSearch::From(const Point& start) {
  // The negative remainder makes the start a stop, so its null incoming link is never read.
  Step(start, nullptr, -1.f);
  return route_;
}

float RouteSearch::Length() const {
  float length = 0.f;
  for (const Link& link : links_) length += link.distance;
  return length;
}

bool RouteSearch::Step(const Point& current, const Link* incoming, float remaining) {
  const auto pointsLeft = numberOfPoints_ - std::ssize(route_);
  if (isLogDebug_) {
    Log::Info("current {} remainDistance {} && {} | realDistace {}", current.point->Name(), ToText(remaining),
              pointsLeft, ToText(Length()));
  }
  // This limits the whole walk, not its depth: once it is spent, each further call fails at once
  // and the recursion unwinds.
  if (--stepsLeft_ <= 0) return false;
  if (pointsLeft <= 0) return true;

  visited_.push_back(current.point);
  const bool isStop = remaining <= 0.f;
  if (isStop) {
    AddStop(current, incoming, remaining);
  } else {
    Log::Info("Skip point:{} remainDistance {}", incoming->ToString(), ToText(remaining));
  }

  // 5 points over 600 metres leave 4 gaps of 150. From a stop, a way of 160 leaves -10, so its
  // target becomes a stop; one of 100 leaves 50, and its target is passed through.
  const float spacing = distance_ / static_cast<float>(numberOfPoints_ - 1);
  for (const Link& way : WaysOn(current)) {
    const auto target = std::ranges::find(graph_, way.target, &Point::point);
    if (target == graph_.end()) continue;
    Link link = isStop ? way : Extended(*incoming, current, *target);
    link.targetIndex = target->index;
    if (Step(*target, &link, isStop ? spacing - way.distance : remaining - incoming->distance)) return true;
  }

  // The start stays in the route, so a failed search returns it alone.
  if (!incoming) return false;
  visited_.pop_back();
  if (isStop) RemoveLastStop();
  return false;
}

void RouteSearch::AddStop(const Point& current, const Link* incoming, float remaining) {
  if (incoming) {
    route_.back().connectors.push_back(*incoming);
    links_.push_back(*incoming);
  }
  if (isLogDebug_)
    Log::Info("Add {} remainDistance {} && distance {}", current.point->Name(), ToText(remaining),
              ToText(distance_));
  route_.push_back({.index = current.index, .point = current.point});
}

void RouteSearch::RemoveLastStop() {
  route_.pop_back();
  route_.back().connectors.clear();
  links_.pop_back();
}

std::vector<RouteSearch::Link> RouteSearch::WaysOn(const Point& current) const {
  std::vector<Link> ways = current.connectors;
  std::erase_if(ways, [this](const Link& way) { return std::ranges::count(visited_, way.target) > 0; });

  const auto turnsBack = [this](const Link& way) {
    return !links_.empty() &&
           Angle(way.target->Position() - way.point->Position(), links_.back().directionEnd) >= kSharpestTurn;
  };
  // When every way turns back they are all kept, so that the walk can still go on.
  if (!std::ranges::all_of(ways, turnsBack)) std::erase_if(ways, turnsBack);
  MapPointContainer::ChangeRandomListItem(ways);
  return ways;
}

RouteSearch::Link RouteSearch::Extended(const Link& incoming, const Point& through, const Point& target) {
  const Vec3 from = incoming.point->Position();
  RealtimePathFinding::Way way = RealtimePathFinding::CalculateDistanceByNav(from, target.Position());
  // Fewer than two corners give no heading, so both directions follow the straight line to the
  // point passed through.
  if (way.corners.size() < 2) way.directionStart = way.directionEnd = Normalized(through.Position() - from);
  return {incoming.point, target.point, way.distance, way.directionStart, way.directionEnd};
}

}  // namespace ks::world

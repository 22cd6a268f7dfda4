#include "driver/street_route.h"

#include <algorithm>
#include <utility>

#include "content/city/layout.h"

namespace ks::driver {

using namespace content::city;

content::Path StreetRoute(Vec3 from, Vec3 to) {
  const Layout& city = TheLayout();
  // For each junction, how far it is to the goal and the street to take. A few passes settle them.
  std::vector<float> left(city.junctions.size(), kInfinity);
  std::vector<const Street*> way(city.junctions.size());
  left[city.NearestJunction(to)] = 0.f;
  for (bool improved = true; std::exchange(improved, false);) {
    for (const Street& street : city.streets) {
      for (const auto& [here, next] : {std::pair(street.from, street.to), {street.to, street.from}}) {
        const float distance = left[next] + LengthOf(street.centreLine);
        if (!street.HasTraffic() || distance >= left[here]) continue;
        left[here] = distance;
        way[here] = &street;
        improved = true;
      }
    }
  }

  int at = city.NearestJunction(from);
  content::Path route{city.junctions[at].position};
  while (const Street* street = way[at]) {
    content::Path line = street->centreLine;
    if (street->to == at) std::ranges::reverse(line);
    route.insert(route.end(), line.begin() + 1, line.end());
    at = street->to == at ? street->from : street->to;
  }
  route.push_back(to);

  // A rider who is on the way already does not turn back for its beginning.
  constexpr float kOnTheWay = 26.f;
  const Vec3 first = route[route.size() > 2 ? 2 : 1] - route[0];
  const float along = Dot(from - route[0], Normalized(first));
  if (along > 0.f && Distance(route[0] + Normalized(first) * along, from) < kOnTheWay && route.size() > 3) {
    route.erase(route.begin(), route.begin() + 2);
    route.insert(route.begin(), route[0] - Normalized(first) * std::max(Length(first) - along - 10.f, 1.f));
  }
  route.insert(route.begin(), from);
  return route;
}

}  // namespace ks::driver

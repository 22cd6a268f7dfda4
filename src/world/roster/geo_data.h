#pragma once

#include <string>

#include "engine/core/json.h"

namespace ks::world {

/// What the country service knows of an address. It may leave any of it out.
struct GeoData {
  static constexpr std::string_view SuccessResult = "success";

  std::string status, country, countryCode, region, regionName, city, zip;
  double lat = 0.0;
  double lon = 0.0;
  std::string timezone, isp, org, query;

  static GeoData FromJson(const Json& reply);
};

}  // namespace ks::world

#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/scene/screen.h"
#include "platform/ad_types.h"
#include "platform/phone.h"
#include "platform/store_update.h"

namespace ks::platform {

struct AnalyticsSettings {
  KS_MEMBER_ENUM(Failure, None, Unavailable, NoResult, NeverAnswers, CollectionRefused);

  Failure failure = Failure::None;
  float delay = 0.05f;         ///< Seconds until the dependency check answers.
  int maxFileBytes = 1 << 20;  ///< Beyond this the older half of the file is dropped.
};

struct RemoteSettings {
  KS_MEMBER_ENUM(Failure, None, DefaultsFail, DefaultsNeverAnswer, Throttled, Error, Pending, Malformed,
                 NeverAnswers, ActivationFails, ActivationCanceled);

  Failure failure = Failure::None;
  float delay = 0.1f;            ///< Seconds until a fetch sets out.
  Json values = Json::Object();  ///< What a fetch brings when there is no `url`.
  std::string url;               ///< Answers a GET with one JSON object of keys and values.
  float timeOut = 10.f;          ///< Seconds that the server has to answer.
};

struct AttributionSettings {
  KS_MEMBER_ENUM(Failure, None, Error);

  Failure failure = Failure::None;
  float delay = 0.2f;
  std::string link;  ///< When set, the game was opened through this link.
};

struct UpdateSettings {
  KS_MEMBER_ENUM(Failure, None, CheckFails, NoInfo, DownloadFails, Canceled, InstallFails);

  Failure failure = Failure::None;
  float delay = 0.1f;
  UpdateAvailability availability = UpdateAvailability::UpdateNotAvailable;
  int versionCode = 0;
  float downloadTime = 2.f;  ///< Seconds.
};

struct ReviewSettings {
  KS_MEMBER_ENUM(Failure, None, RequestFails, LaunchFails);

  Failure failure = Failure::None;
  float delay = 0.1f;
};

struct LocalAdSettings {
  KS_MEMBER_ENUM(Failure, None, NoFill, Slow, NeverAnswers, ShowFails, Expires, ClosedEarly,
                 RegistrationRefused);

  Failure failure = Failure::None;  ///< Of every ad that the two below do not name.
  std::map<AdFormat, Failure> formats;
  std::map<std::string, Failure> units;  ///< Goes before the format's.
  float delay = 0.3f;                    ///< Seconds that a load takes.
  float slowDelay = 12.f;                ///< And a slow one.
  float lifetime = 2.f;                  ///< Seconds that a full-screen ad which expires can be shown.
};

struct ConsentSettings {
  KS_MEMBER_ENUM(Failure, None, UpdateFails, FormFails, StillRequired);

  Failure failure = Failure::None;
  float delay = 0.1f;
  bool required = true;  ///< The player lives where they must be asked.
};

/// How the local platform behaves. By default every service answers and nothing touches the network.
/// The `--platform` file holds any of these members, under the same names; docs/platform.md has an example.
struct LocalSettings {
  PhoneKind phone = PhoneKind::Android;
  Insets safeArea;
  int systemMemoryMb = 8192;
  int graphicsMemoryMb = 3072;
  Reachability network = Reachability::LocalNetwork;

  AnalyticsSettings analytics;
  RemoteSettings remote;
  AttributionSettings attribution;
  UpdateSettings update;
  ReviewSettings review;
  LocalAdSettings ads;
  ConsentSettings consent;
};

/// What the text leaves out stays as in `base`. An unknown member, a wrong type or a negative amount is an
/// error that names `source` and the place.
Result<LocalSettings> ParseLocalSettings(std::string_view text, std::string_view source,
                                         LocalSettings base = {});
Result<LocalSettings> LoadLocalSettings(const std::string& file, LocalSettings base = {});

}  // namespace ks::platform

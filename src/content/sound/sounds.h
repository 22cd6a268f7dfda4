#pragma once

#include <array>
#include <string_view>

/// The resource path of every `AudioClip` that the build bakes. They are balanced against each other:
/// a source's volume of 1 is the intended level. Only those marked as loops may be looped.
namespace ks::content::sounds {

// Interface. The sound manager plays these by the name after the folder.
inline constexpr std::string_view kClick = "Sounds/sfx_click";
inline constexpr std::string_view kComplete = "Sounds/sfx-complete";
inline constexpr std::string_view kUpgrade = "Sounds/sfx_upgrade";
inline constexpr std::string_view kSelect = "Sounds/sfx_select";
inline constexpr std::string_view kPurchase = "Sounds/sfx_purchase";
inline constexpr std::string_view kTabChange = "Sounds/sfx_tab_change";
inline constexpr std::string_view kStartRace = "Sounds/sfx_start_race";
inline constexpr std::string_view kUnlock = "Sounds/sfx_unlock";
inline constexpr std::string_view kTimerTick = "Sounds/sfx_timer_0";
inline constexpr std::string_view kTimerTock = "Sounds/sfx_timer_1";
inline constexpr std::string_view kNotice = "Sounds/sfx_notice";
inline constexpr std::string_view kError = "Sounds/sfx_error";

// A run.
inline constexpr std::string_view kCountdownBeep = "Sounds/sfx_countdown_beep";
inline constexpr std::string_view kCountdownGo = "Sounds/sfx_countdown_go";
inline constexpr std::string_view kCoin = "Sounds/sfx_coin";
inline constexpr std::string_view kCoinShower = "Sounds/sfx_coin_shower";
inline constexpr std::string_view kPickUp = "Sounds/sfx_pick_up";
inline constexpr std::string_view kCheckpoint = "Sounds/sfx_checkpoint";
inline constexpr std::string_view kSpeedCamera = "Sounds/sfx_speed_camera";
inline constexpr std::string_view kNearMiss = "Sounds/sfx_near_miss";
inline constexpr std::string_view kWin = "Sounds/sfx_win";
inline constexpr std::string_view kLose = "Sounds/sfx_lose";
inline constexpr std::string_view kFirework = "Sounds/sfx_firework";

// Bikes. The engines are loops, made for pitches from 0.5 to 2.
inline constexpr std::string_view kEngineNaked = "Sounds/engine_naked";
inline constexpr std::string_view kEngineSupermoto = "Sounds/engine_supermoto";
inline constexpr std::string_view kEngineCruiser = "Sounds/engine_cruiser";
inline constexpr std::string_view kEngineSuperbike = "Sounds/engine_superbike";
inline constexpr std::string_view kSkid = "Sounds/skid";  ///< A loop.
inline constexpr std::string_view kGearShift = "Sounds/gear_shift";
inline constexpr std::string_view kNitro = "Sounds/nitro";
inline constexpr std::string_view kBackfire = "Sounds/backfire";
inline constexpr std::string_view kCrash = "Sounds/crash";
inline constexpr std::string_view kExplosion = "Sounds/explosion";
inline constexpr std::array<std::string_view, 3> kBodyImpacts{"Sounds/body_impact_0", "Sounds/body_impact_1",
                                                              "Sounds/body_impact_2"};

// The city.
inline constexpr std::string_view kTrafficEngine = "Sounds/traffic_engine";  ///< A loop.
/// A small car, a saloon, a van. Made for pitches from 0.5 to 1.5.
inline constexpr std::array<std::string_view, 3> kHorns{"Sounds/horn_0", "Sounds/horn_1", "Sounds/horn_2"};
inline constexpr std::string_view kPropHitMetal = "Sounds/prop_hit_metal";
inline constexpr std::string_view kPropHitWood = "Sounds/prop_hit_wood";
inline constexpr std::string_view kPropHitPlastic = "Sounds/prop_hit_plastic";

/// Loops, in play order.
inline constexpr std::array<std::string_view, 3> kMusic{"Music/coastline", "Music/downtown", "Music/redline"};

}  // namespace ks::content::sounds

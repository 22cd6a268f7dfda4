/*
 * Checks the text, date, angle, jump and particle helpers, mostly by comparing single calls with
 * fixed results. Only the coin flight needs a scene and simulated time.
 */
#include "foundation/helpers/color_extend.h"
#include "foundation/helpers/date_time_converter.h"
#include "foundation/helpers/gameplay_utilities.h"
#include "foundation/helpers/movement_extend.h"
#include "foundation/helpers/particle_lock_at.h"
#include "foundation/helpers/string_extend.h"
#include "support/engine_test.h"

namespace ks::foundation {
namespace {

using HelpersTest = test::EngineTest;

TEST_F(HelpersTest, TextForms) {
  EXPECT_EQ(StringExtend::RegexToId("Sound-FX Volume kapı"), "sound_fx_volume_kapi");
  // The alpha of 0.5 is not carried over: the tag is written with FF.
  EXPECT_EQ(ColorExtend::ConvertStringColor("go", Rgba::Hex(0xff8000, 0.5f)), "<color=#FF8000FF>go</color>");

  const auto countDown = [](double seconds) {
    return DateTimeConverter::ToCountDown(Time::Now().AddSeconds(seconds));
  };
  // Whole days are dropped, so 25 hours and 5 minutes show as 1 hour and 5 minutes. Under an hour
  // the hours disappear, and a time already past gives empty text.
  EXPECT_EQ(countDown(25 * 3600 + 5 * 60), "01:05:00");
  EXPECT_EQ(countDown(59), "00:59");
  EXPECT_EQ(countDown(-1), "");
}

TEST_F(HelpersTest, DatesThatDoNotParseAreTheEarliest) {
  EXPECT_EQ(DateTimeConverter::ToDateTime("2024-02-29T13:05:09"), DateTime::From(2024, 2, 29, 13, 5, 9));
  EXPECT_EQ(DateTimeConverter::ToDateTime("12/31/2023 08:30"), DateTime::From(2023, 12, 31, 8, 30));
  // 29 February exists in 2024 but not in 2023. Failures return the default DateTime and do not
  // throw.
  for (const char* text : {"", "soon", "2023-02-29", "2023-13-01", "2023-01-01 25:00", "2023-01"})
    EXPECT_EQ(DateTimeConverter::ToDateTime(text), DateTime()) << text;
}

TEST_F(HelpersTest, AnAngleIsClampedOnItsOwnTurn) {
  // 200 is the same direction as -160, which is clamped to -30 and handed back as 330, on the turn
  // it came from. 350 means -10, lies within the limits and stays 350.
  for (const Vec2& angle : {Vec2(350, 350), Vec2(200, 330), Vec2(100, 30), Vec2(-100, -30)})
    EXPECT_FLOAT_EQ(GameplayUtilities::ClampAngle(angle.x, -30, 30), angle.y);
}

TEST_F(HelpersTest, JumpsLandWhereTheyWereAimed) {
  EXPECT_NEAR(MovementExtend::GetPositionAtTime(MovementExtend::CalculateJumpData(3, 1, 2), 2), 1.f, 1e-4f);
  float time = 0.f;
  const JumpData3D jump = MovementExtend::CalculateJumpData({1, 0, 0}, {9, 2, 4}, 5, -10, time);
  // The call fills in `time`. The position is relative to the start, so (9, 2, 4) seen from (1, 0,
  // 0) is (8, 2, 4).
  EXPECT_TRUE(test::Near(MovementExtend::GetPositionAtTime(jump, time), {8, 2, 4}));
}

TEST_F(HelpersTest, EveryCoinReachesTheCounterOnce) {
  Node& counter = Node::Create("Counter", {.position = {8, 4, 0}});
  auto& flight = Spawn<ParticleLockAt>([](ParticleLockAt& lock) {
    auto& coins = lock.GetNode().Add<ParticleSystem>();
    // Keeps the system from emitting by itself, so the twelve coins asked for below are the only
    // ones.
    coins.main.loop = coins.main.playOnEnable = false;
  });
  int arrived = 0;
  int announced = 0;
  flight.OnEmitDone.Add([&](int) { ++arrived; });
  flight.OnTarget.Add([&](int) {
    ++announced;
    EXPECT_TRUE(test::Near(flight.particle->Particles()[0].position, counter.Position(), 0.03f));
  });
  flight.Emit(nullptr, counter, {{0.f, 12}});
  RunSeconds(2.f);
  EXPECT_EQ(arrived, 12);
  // Each coin must arrive, but the number of OnTarget calls is left open beyond the first.
  EXPECT_GE(announced, 1);
}

}  // namespace
}  // namespace ks::foundation

#include "platform/local/local_platform.h"

#include <gmock/gmock.h>

#include "engine/storage/storage.h"
#include "platform/local/local_analytics.h"
#include "platform/local/pump.h"
#include "support/engine_test.h"
#include "support/memory_file_system.h"

namespace ks::platform {
namespace {

using LocalPlatformTest = test::EngineTest;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(LocalPlatformTest, SettingsChangeOnlyWhatTheyName) {
  const auto settings = ParseLocalSettings(
      R"({"phone": "IPhone", "safeArea": {"left": 88}, "update": {"availability": "UpdateAvailable"}})",
      "phone.json", {.graphicsMemoryMb = 256});
  ASSERT_TRUE(settings) << settings.Message();
  LocalPlatform::Install(*settings);

  EXPECT_FALSE(Get().Phone().IsAndroid());
  EXPECT_EQ(Get().Phone().GraphicsMemoryMb(), 256);
  EXPECT_EQ(Screen::SafeArea().x, 88.f);
  EXPECT_EQ(settings->update.availability, UpdateAvailability::UpdateAvailable);
}

TEST_F(LocalPlatformTest, BadSettingsNameTheFileAndThePlace) {
  // Each text is paired with a fragment the message must contain besides the file name. Broken
  // JSON and a wrong root have no key to point at, so the file name serves twice. A misspelt key
  // such as "dealy" is an error and is not skipped.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"phone": )", "phone.json"},
      {R"([1])", "phone.json"},
      {R"({"phone": "Toaster"})", "Toaster"},
      {R"({"remote": {"dealy": 1}})", "dealy"},
      {R"({"remote": {"values": [1]}})", "values"},
      {R"({"systemMemoryMb": "lots"})", "systemMemoryMb"},
      {R"({"safeArea": {"top": -4}})", "top"},
  };
  for (const auto& [text, place] : cases) {
    const auto settings = ParseLocalSettings(text, "phone.json");
    ASSERT_FALSE(settings) << text;
    EXPECT_THAT(settings.Message(), AllOf(HasSubstr("phone.json"), HasSubstr(place)));
  }
  EXPECT_THAT(LoadLocalSettings("/no/such/file.json").Message(), HasSubstr("/no/such/file.json"));
}

TEST_F(LocalPlatformTest, AnswersComeInOrderWhileTheGameStandsStill) {
  // Game time is held and the engine paused, so answers that depended on either would not arrive
  // below.
  Time::SetHeld(true);
  Engine::Current().SetPaused(true);
  Object owner;
  std::vector<int> heard;
  Pump::After(owner, 0.5f, [&] { heard.push_back(3); });
  // The owner is a temporary that is destroyed at the end of this statement, so -1 must not be
  // heard.
  Pump::After(Object(), 0.f, [&] { heard.push_back(-1); });
  Pump::After(owner, 0.f, [&] {
    heard.push_back(1);
    // Queued from inside an answer with no delay, it still waits for a later frame: after one
    // RunFrames only 1 has been heard.
    Pump::After(owner, 0.f, [&] { heard.push_back(2); });
  });
  // Even a delay of zero does not call back inside After.
  EXPECT_TRUE(heard.empty());
  RunFrames();
  EXPECT_THAT(heard, ElementsAre(1));
  RunSeconds(0.6f);
  EXPECT_THAT(heard, ElementsAre(1, 2, 3));
}

TEST_F(LocalPlatformTest, TheAnalyticsFileKeepsItsNewestWholeLinesUnderTheCap) {
  LocalPlatform::Install({.analytics = {.maxFileBytes = 2000}}).Analytics().EnableCollection();
  // A hundred records far exceed 2000 bytes, so old ones have to go. The text holds quotes and a
  // line break, which must be escaped or one record would spread over two lines.
  for (int i = 0; i < 100; ++i) Get().Analytics().LogEvent("tick", {{"number", i}, {"text", "a \"b\"\n"}});

  const std::string file = Storage::Files().Read(Storage::PathOf(LocalAnalytics::kFileName));
  EXPECT_LE(file.size(), 2000u);
  int last = -1;
  for (const std::string& line : Split(Trim(file), '\n')) {
    const Result<Json> record = Json::Parse(line, "line");
    ASSERT_TRUE(record) << line;
    last = (*record)["parameters"]["number"].AsInt();
  }
  // The last line has to be the last event; how many older ones are kept is left open.
  EXPECT_EQ(last, 99);
}

TEST_F(LocalPlatformTest, ALineCutOffByAKillOrAFullDiskSpoilsNoOtherLine) {
  test::MemoryFileSystem disk;
  // Declared after the disk and so destroyed before it, which keeps the redirect from outliving
  // its target.
  const Storage::Redirect redirect(disk);
  const Path file = Storage::PathOf(LocalAnalytics::kFileName);
  // The last launch was killed half way through a line.
  disk.files[file] = "{\"kind\":\"Event\",\"name\":\"before\",\"parameters\":{}}\n{\"kind\":\"Ev";
  LocalPlatform::Install({}).Analytics().EnableCollection();
  // Had the new record been appended straight to the fragment, the two would form one unreadable
  // line.
  Get().Analytics().LogEvent("after_the_kill", {});
  // Then the disk has room for only part of a line, and later for all of them again.
  disk.capacity = disk.files[file].size() + 20;
  // The text alone has 100 characters and there is room for 20, so the record cannot be stored
  // whole and must leave no part behind.
  Get().Analytics().LogEvent("on_a_full_disk", {{"text", std::string(100, 'x')}});
  disk.capacity = SIZE_MAX;
  Get().Analytics().LogEvent("with_room_again", {});

  const std::string text = disk.files[file];
  // A final line break shows that the last record is complete and the next one starts on its own
  // line.
  ASSERT_TRUE(text.ends_with('\n'));
  std::vector<std::string> names;
  for (const std::string& line : Split(Trim(text), '\n')) {
    const Result<Json> record = Json::Parse(line, "line");
    ASSERT_TRUE(record) << line;
    names.push_back((*record)["name"].AsText());
  }
  EXPECT_THAT(names, ElementsAre("before", "after_the_kill", "with_room_again"));
}

}  // namespace
}  // namespace ks::platform

/*
 * Checks the made-up players with their names and flags, the name tag over a rider, and the
 * look-up of the player's country. The look-up runs against a local server on a second thread: one
 * request yields an address, another turns it into a country, and the routine reports through a
 * callback. Some tests change the shared Roster instance.
 */
#include "content/racing/roster.h"

#include <httplib.h>

#include <thread>

#include "content/content.h"
#include "engine/ui/ui.h"
#include "support/game_data_test.h"

namespace ks::test {
namespace {

using Roster = world::FakePlayerDataManager;

class RosterTest : public GameDataTest {
 protected:
  RosterTest() { content::RegisterAll(); }
};

TEST_F(RosterTest, EveryNameHasAFlagUntilTheNamesRunOut) {
  const int names = static_cast<int>(Roster::NameDatas().size());
  EXPECT_GT(names, 19);
  // Two more players are asked for than there are names, and the two exceptions answer to that
  // surplus.
  ExpectExceptions(2);
  const world::FakePlayers& players = Roster::GetFakePlayerList(names + 2);
  EXPECT_EQ(std::ssize(players), names);
  for (const auto& player : players) {
    ASSERT_TRUE(player->avatar);
    EXPECT_TRUE(player->countryCode.empty() || player->avatar->name == player->countryCode) << player->name;
  }
}

TEST_F(RosterTest, AnUnknownCountryGetsADefaultFlagIfThereIsOne) {
  EXPECT_TRUE(data::DataManager::FakeInfo()->avatar);
  Roster::instance->flagDefaults.clear();
  EXPECT_FALSE(Roster::GetFlagCountry("atlantis"));
}

TEST_F(RosterTest, ANameTagShowsOnlyThePlaceUnlessRivalsPassForPlayers) {
  const auto tag =
      Instantiate("Rider", content::AddNameTag).GetInChildren<world::UIFakePlayer>(Search::IncludeInactive);
  EXPECT_FALSE(tag->GetNode().IsActiveSelf());
  const auto entry = Roster::GetFakePlayerList(1).front();
  // False has to come first: with true, SetRank writes 3 into the entry both rounds share, which
  // would spoil the check for -1.
  for (const bool isMulti : {false, true}) {
    Config().fakeMulti = isMulti;
    tag->FillData(entry);
    tag->SetRank(3);
    EXPECT_EQ(tag->contentOrder->IsActiveSelf(), !isMulti);
    EXPECT_EQ(entry->order, isMulti ? 3 : -1);
  }
}

TEST_F(RosterTest, TheCountryLookUpTrustsNothingButAnAddress) {
  // Keeps a proxy set on the machine from taking the requests to the loopback server.
  setenv("no_proxy", "127.0.0.1", 1);
  httplib::Server server;
  const auto answer = [&](const std::string& path, std::string body) {
    // The handler runs after answer has returned, so it keeps its own copy of the body.
    server.Get(path, [body](const auto&, auto& reply) { reply.set_content(body, "text/plain"); });
  };
  answer("/good", "203.0.113.7\n");
  answer("/unplaced", "203.0.113.8");
  // Pasted behind the json path, this text would lead to the Brazilian record, so the empty record
  // expected below shows that it was not used as an address.
  answer("/evil", "../json/203.0.113.7");
  answer("/silent", "");
  answer("/json/203.0.113.7", R"({"country": "Brazil", "countryCode": "BR", "lat": -23.5})");
  answer("/json/203.0.113.8", R"({"status": "fail"})");
  const std::string host = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
  // The jthread joins in its destructor, before the server is destroyed, so stop has to come first
  // or the join would wait for ever.
  const std::jthread listener([&] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();

  Roster::Flags();
  Roster::instance->geoServiceUrl = host;
  const auto lookUp = [&](std::string_view path) {
    Roster::instance->ipServiceUrl = host + std::string(path);
    std::string found;
    const auto note = [&](const data::FakePlayerData& record) {
      found += fmt::format("[{}|{}|{}]", record.ipAddress, record.country, record.countryCode);
    };
    // Frames drive the routine but the answer arrives in real time, so each turn sleeps for 1 ms
    // to let the server work.
    for (const auto asking = Hub().StartRoutine(Roster::DOGetPlayerLocation(note, 10)); asking.IsRunning();
         RunFrames())
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return found;
  };
  EXPECT_EQ(lookUp("/good"), "[203.0.113.7|brazil|br]");
  EXPECT_EQ(lookUp("/unplaced"), "[203.0.113.8||]");
  EXPECT_EQ(lookUp("/evil"), "[||]");
  EXPECT_EQ(lookUp("/missing"), "[||]");
  // An empty body means no callback at all, while a page that is not found still reports an empty
  // record.
  EXPECT_EQ(lookUp("/silent"), "");
  // Five look-ups log this twice, which matches the two that yielded an address.
  EXPECT_EQ(CountLogged("Start get data"), 2);
  server.stop();
}

}  // namespace
}  // namespace ks::test

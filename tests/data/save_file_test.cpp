/*
 * Checks the save from end to end on a file system held in memory: the layout of the stored
 * classes, what a relaunch brings back, and what failed writes, damaged files and broken text do
 * to the player's progress. Through `disk` the tests read and replace the files, make a chosen
 * step fail or limit the space. Most of them move the balance with CurrencyManager::AddSoft(),
 * which saves as it goes, and compare it with SavedCash(), which reads the file again. The later
 * tests also watch the confirm box that tells the player about a failed save.
 */
#include <gmock/gmock.h>

#include "data/save/save_layout.h"
#include "engine/storage/nrbf/records.h"
#include "engine/storage/nrbf/writer.h"
#include "engine/storage/preferences.h"
#include "engine/storage/storage.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "support/game_data_test.h"
#include "support/memory_file_system.h"
#include "widgets/popup_message.h"

namespace ks::data {
namespace {

using foundation::ClassOf;
using test::MemoryFileSystem;

// Joins the names of a class's stored members in their stored order, so that one comparison covers
// both the names and the order.
template <class T>
std::string MembersOf() {
  std::vector<std::string> names;
  for (const auto& member : ClassOf<T>().Members()) names.push_back(member.name);
  return Join(names, " ");
}

TEST(SaveLayout, ClassesKeepTheirMembersAndOrder) {
  const std::string item =
      "name id idThumb index description isPublish unlock unlockPrice isUnlocked currencyType price "
      "isOwnerBy "
      "isOwnerPay isOwner isSelected count _timeTrial";
  // A derived class stores its own members first and the inherited ones after them. The field
  // _timeTrial then appears twice, once plain and once with the name of its base in front, and the
  // layout must keep both.
  const std::string inherited = " " + item + " ItemData+_timeTrial";
  EXPECT_EQ(MembersOf<ItemData>(), item);
  EXPECT_EQ(MembersOf<StageData>(), "saveLevels timeDefault" + inherited);
  EXPECT_EQ(MembersOf<StageLevelData>(),
            "_currentRank bestRecord totalLose totalWin totalPlay totalComplete" + inherited);
  EXPECT_EQ(MembersOf<VehicleData>(),
            "star rankColor _rank _current _upgradeList _upgradeSaveList _specialList detail" + inherited);
  EXPECT_EQ(MembersOf<UpgradeItem>(),
            "maxLevel updateType priceBase priceStep priceScale _price pay currencyType valueBase valueMax "
            "rewardPointBase name id _currentLevel UpgradeItemSave+_currentLevel");
  EXPECT_THAT(MembersOf<UserData>(),
              testing::HasSubstr("levelData nitro _isRemovedAds _isVip _totalSoftCurrency _adBanner id name "
                                 "countryCode UserDataBase+_isNew UserDataBase+_isRemovedAds"));
  // For the largest classes a count takes the place of the full list. It shows a member that was
  // added or removed, but not a change of order outside the run of names checked above.
  EXPECT_EQ(ClassOf<UserData>().Members().size(), 38u);
  EXPECT_EQ(ClassOf<GameConfig>().Members().size(), 76u);
  EXPECT_EQ(ClassOf<GameData>().Members().size(), 14u);
}

using SaveFileNameTest = test::EngineTest;

TEST_F(SaveFileNameTest, IsGameUntilAHubWakes) {
  // Once a hub is awake the name is the engine's identifier, which is what SavePath() below relies
  // on.
  EXPECT_EQ(*DataManager::SAVEFILE, "game");
  const GameData saved;
  foundation::FileData::Save(*DataManager::SAVEFILE, &saved);
  EXPECT_TRUE(Storage::Files().Exists(Storage::PathOf("game.gd")));
}

/// Comes before the engine, so that the files outlive its last save.
struct MemoryDisk {
  // Declared before the redirect that refers to it. Members are destroyed in reverse order, so the
  // redirect is gone before the files are.
  MemoryFileSystem disk;
  Storage::Redirect redirect{disk};
};

// Bases are built from left to right and destroyed in reverse. With MemoryDisk first, storage is
// redirected before the engine starts and stays so until the engine has ended; swapping the two
// bases would lose both.
class SaveFileTest : protected MemoryDisk, public test::GameDataTest {
 protected:
  static Path SavePath(std::string_view suffix = "") {
    return Storage::PathOf(fmt::format("{}.gd{}", Engine::Settings().identifier, suffix));
  }
  // Saves now and returns a copy of the file, which later saves do not change. at() throws if
  // there is no file, so a test cannot carry on with empty bytes by mistake.
  std::string SaveBytes() {
    DataManager::Save();
    return disk.files.at(SavePath());
  }
  /// Ends the launch as a crash would, without saving.
  void RelaunchOn(const std::string& bytes, const std::function<void(DataManager&)>& adjust = {}) {
    // Without this the hub that is quitting would save its own progress over the bytes placed
    // below.
    Hub().saveOnQuit = false;
    disk.files[SavePath()] = bytes;
    Relaunch(adjust);
  }
  /// The confirm box, which only the screens after the splash have. It counts how often it comes up.
  /// `sameFrame` runs before the first frame that the box is there.
  widgets::PopupMessage& SpawnPopup(const Callback& sameFrame = {}) {
    const auto part = [](widgets::PopupMessage& popup) -> Node& { return popup.GetNode().AddChild("Part"); };
    widgets::PopupMessage& made = Spawn<widgets::PopupMessage>([&](widgets::PopupMessage& popup) {
      popup.anim = popup.GetNode().Add<foundation::UIAnim>();
      popup.anim->navigation = foundation::NavigationType::Popup;
      for (Ref<Text>* label :
           {&popup.title, &popup.message, &popup.contentConfirmButton, &popup.contentCancelButton})
        *label = part(popup).Add<Text>();
      popup.confirmButton = part(popup).Add<Button>();
      popup.cancelButton = part(popup).Add<Button>();
    });
    // Counts the moment at which the box begins to come up, so a message that is still held back
    // does not count.
    made.anim->onShowStart.Add([this] { ++popupsShown; });
    if (sameFrame) sameFrame();
    RunFrames();
    return made;
  }
  /// Another popup, which begins to come in as soon as it starts.
  void SpawnOpeningPopup() {
    Spawn<foundation::UIAnim>([](foundation::UIAnim& popup) {
      popup.navigation = foundation::NavigationType::Popup;
      popup.playAnimAtStart = true;
    });
  }
  int popupsShown = 0;

  // Reads the cash from the file and not from the live profile. A file that does not load gives
  // -1, which cannot be mistaken for a balance of 0.
  static int SavedCash() {
    const auto saved = foundation::FileData::Load<GameData>(*DataManager::SAVEFILE);
    return saved ? saved->userData->TotalSoftCurrency() : -1;
  }
};

TEST_F(SaveFileTest, ProgressSurvivesARelaunchExactly) {
  CurrencyManager::AddSoft(9000);
  CurrencyManager::AddSoft(-1234);
  CurrencyManager::AddHard(7);
  User().name = "Zoë";
  // Two to the power of 40 does not fit into 32 bits, so a counter that was narrowed on the way
  // would show.
  User().SetTotalPlay(int64_t{1} << 40);
  User().SetWinStreak(3);
  User().levelData.SetLevel(4);
  const std::string group = User().AbTesting();
  Config().SetRewardByAd(321);
  Config().gameFlowMode = GameFlowMode::StageList;
  // Called for its effect, as the result is dropped: the first bike is expected to be owned after
  // the relaunch, though no line here grants it.
  Bikes().Current();
  Bikes().SetOwner(Bikes().list[4]);
  Bikes().list[4].UpdateById("nitro");
  Bikes().list[4].Paint()->templateName = "gold";
  Bikes().list[3].isOwnerPay = 2;
  DataManager::BodyColorDatas()->GetById("gold")->Grant();
  DataManager::BodyColorDatas()->SetCurrentId("gold");
  DataManager::CharacterDatas()->list[2].isOwnerPay = 1;
  DataManager::MiniMissionDatas()->GetCurrentMission(MissionType::AirTime)->Complete();
  Stage& races = *Stages().GetStage(GameMode::Racing);
  races.levels[0].currentRank = 2;
  races.levels[0].bestRecord = 61.25f;
  // Unlocks the race after the one just ranked and makes it the current one. After the relaunch
  // levels[1] must be open and chosen, while levels[2] is still locked.
  races.SetCurrentLevel(*races.UnLockNextLevel());
  races.levels[3].SetTimeTrial(Time::Now().AddSeconds(3600));

  Relaunch();

  EXPECT_FALSE(User().isFirstTime);
  EXPECT_EQ(CurrencyManager::TotalSoft(), 7766);
  EXPECT_EQ(CurrencyManager::TotalHard(), 7);
  EXPECT_EQ(User().name, "Zoë");
  EXPECT_EQ(User().TotalPlay(), int64_t{1} << 40);
  EXPECT_EQ(User().WinStreak(), 3);
  EXPECT_EQ(User().levelData.Level(), 4);
  EXPECT_EQ(User().AbTesting(), group);
  EXPECT_EQ(Config().RewardByAd(), 321);
  EXPECT_EQ(Config().gameFlowMode, GameFlowMode::StageList);
  EXPECT_EQ(Bikes().Current()->index, 4);
  EXPECT_TRUE(Bikes().list[0].isOwner);
  EXPECT_EQ(Bikes().list[3].isOwnerPay, 2);
  EXPECT_EQ(Bikes().Current()->Nitro()->currentLevel, 1);
  EXPECT_EQ(Bikes().Current()->TotalUpgradeLevel(), 1);
  EXPECT_EQ(Bikes().Current()->PaintTemplate()->id, "gold");
  EXPECT_EQ(DataManager::BodyColorDatas()->Current()->id, "gold");
  EXPECT_EQ(DataManager::CharacterDatas()->list[2].isOwnerPay, 1);
  EXPECT_EQ(DataManager::MiniMissionDatas()->GetCurrentMission(MissionType::AirTime)->id, "air_2");
  std::vector<StageLevel>& levels = Stages().GetStage(GameMode::Racing)->levels;
  EXPECT_EQ(levels[0].bestRecord, 61.25f);
  EXPECT_TRUE(levels[1].isUnlocked);
  EXPECT_FALSE(levels[2].isUnlocked);
  EXPECT_TRUE(levels[3].IsTrial());
  EXPECT_EQ(Stages().GetCurrentLevelByGameMode(GameMode::Racing), &levels[1]);

  // Loading and saving again must not change a single byte, which also catches lists that come
  // back in another order.
  const std::string second = SaveBytes();
  Relaunch();
  EXPECT_EQ(SaveBytes(), second);
  EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(SaveFileTest, EveryStoredFieldComesBack) {
  // No field is at its default, so one that the reader skipped would show.
  const std::function<void(nrbf::Object&)> scramble = [&scramble, n = 100](nrbf::Object& object) mutable {
    for (nrbf::Value& value : object.Values()) {
      if (auto* flag = std::get_if<bool>(&value.data)) *flag = !*flag;
      if (value.Is<int32_t>()) value = ++n;
      // Shifted above the lower 32 bits, so that a reader which cuts the value short is noticed.
      // The half added to the floats below does the same for one that rounds to whole numbers.
      if (value.Is<int64_t>()) value = int64_t{++n} << 33;
      if (value.Is<float>()) value = static_cast<float>(++n) + 0.5f;
      if (value.Is<std::string>()) value = ToText(++n);
      if (auto* inner = std::get_if<nrbf::Object>(&value.data)) scramble(*inner);
      if (auto* list = std::get_if<nrbf::List>(&value.data)) {
        // Lists are taken to hold objects, and std::get throws on any other element.
        for (nrbf::Value& element : *list) scramble(std::get<nrbf::Object>(element.data));
      }
    }
  };
  // A catalogue in which nothing is granted has an empty save list, so unlocking comes first to
  // give the lists records to scramble.
  Hub().UnlockAll();
  nrbf::Object stored = foundation::ToStored(*DataManager::GameData());
  scramble(stored);
  disk.files[SavePath()] = nrbf::Write(stored);

  EXPECT_TRUE(foundation::ToStored(foundation::FileData::Load<GameData>(*DataManager::SAVEFILE).value()) ==
              stored);
}

TEST_F(SaveFileTest, AFailureAtAnyStepLeavesTheOldSaveOrTheNew) {
  const widgets::PopupMessage& popup = SpawnPopup();
  for (const auto afterwards :
       {MemoryFileSystem::Afterwards::Recovers, MemoryFileSystem::Afterwards::StaysBroken}) {
    // `step` chooses the disk operation that fails. The loop has no bound of its own: it goes on
    // until a save gets through without meeting the failure, which means that each step of a save
    // has had its turn.
    for (int step = 0;; ++step) {
      // This save runs on a working disk and puts `old` into the file. The same call after
      // FailAt() is the one that may break, so the file must then hold `old` or one more.
      CurrencyManager::AddSoft(1);
      const int old = CurrencyManager::TotalSoft();
      // Emptied so that the message of an earlier step cannot pass for one about this step.
      popup.title->SetText("");
      Log::Clear();
      disk.FailAt(step, afterwards);
      CurrencyManager::AddSoft(1);
      // Read before Repair(), so that the answer belongs to the save just made.
      const bool failed = disk.HasFailed();
      disk.Repair();
      disk.CutPower();

      EXPECT_EQ(CurrencyManager::TotalSoft(), old + 1);
      EXPECT_THAT(SavedCash(), testing::AnyOf(old, old + 1)) << "step " << step;
      // Keeping the old save is allowed, but not in silence. If the new one made it to the disk,
      // no message is required.
      if (SavedCash() == old) {
        EXPECT_EQ(popup.title->GetText(), "SAVE GAME ERROR") << "the player was not told, step " << step;
      }
      if (failed) continue;
      // The first step without a failure must come after step 3, so at least four failures were
      // really tried. Otherwise the test would pass even if FailAt() did nothing.
      EXPECT_GT(step, 3);
      break;
    }
  }
}

TEST_F(SaveFileTest, FailuresBeforeThereIsAPopupAreToldOnceWhenOneComes) {
  CurrencyManager::AddSoft(10);
  disk.FailAt(0, MemoryFileSystem::Afterwards::StaysBroken);
  CurrencyManager::AddSoft(5);
  CurrencyManager::AddSoft(5);
  // Frames pass while there is no box. The failure has to be held through them without a try at
  // showing it, which would log the NULL message checked below.
  RunFrames(10);
  disk.Repair();

  const widgets::PopupMessage& popup = SpawnPopup();
  RunSeconds(1.f);
  EXPECT_EQ(popupsShown, 1);
  EXPECT_EQ(popup.title->GetText(), "SAVE GAME ERROR");
  EXPECT_THAT(popup.message->GetText(), testing::HasSubstr("INPUT/OUTPUT ERROR"));
  EXPECT_EQ(popup.contentConfirmButton->GetText(), "OKIE");
  EXPECT_EQ(popup.contentCancelButton->GetText(), "CANCEL");
  EXPECT_FALSE(Logged("PopupMessage NULL"));

  CurrencyManager::AddSoft(1);
  // 10 + 5 + 5 + 1: the balance went on in memory while the saves failed, and the first one that
  // works writes the whole of it.
  EXPECT_EQ(SavedCash(), 21) << "the progress of the failed saves";
  RunSeconds(1.f);
  EXPECT_EQ(popupsShown, 1);
}

TEST_F(SaveFileTest, AHeldFailureIsToldOnceWhateverElseOpens) {
  disk.FailAt(0, MemoryFileSystem::Afterwards::StaysBroken);
  CurrencyManager::AddSoft(5);
  // Another popup comes in in the very frame that the box is first there, and keeps it back.
  widgets::PopupMessage& popup = SpawnPopup([this] { SpawnOpeningPopup(); });
  // The other popup has the screen, so the box exists but has not begun to come up.
  EXPECT_EQ(popupsShown, 0);
  RunSeconds(1.f);
  EXPECT_EQ(popupsShown, 1);
  EXPECT_EQ(popup.title->GetText(), "SAVE GAME ERROR");

  // A failure in the frame that another popup begins to come in waits for it, and a message given to the
  // box while it comes up takes its place until that one is answered.
  popup.confirmButton->Click();
  RunSeconds(1.f);
  SpawnOpeningPopup();
  RunFrames();
  CurrencyManager::AddSoft(5);
  RunSeconds(0.1f);
  EXPECT_EQ(popupsShown, 1);
  // ASSERT and not EXPECT, because the steps that follow make sense just when the box is coming up
  // for the second time.
  ASSERT_TRUE(RunUntil([&] { return popupsShown == 2; }, 1.f));
  // Given while the save error is coming up, this message replaces it. The error was not answered,
  // so it returns as the third showing once this one is closed, and the cancel at the end settles
  // it for good.
  widgets::PopupMessage::Show("Quit the mission?", "", "Yes", {}, "No");
  RunSeconds(1.f);
  EXPECT_EQ(popup.title->GetText(), "QUIT THE MISSION?");
  popup.confirmButton->Click();
  ASSERT_TRUE(RunUntil([&] { return popupsShown == 3; }, 1.f));
  RunSeconds(1.f);
  EXPECT_EQ(popup.title->GetText(), "SAVE GAME ERROR");
  EXPECT_THAT(popup.message->GetText(), testing::HasSubstr("INPUT/OUTPUT ERROR"));
  popup.cancelButton->Click();
  RunSeconds(2.f);
  EXPECT_EQ(popupsShown, 3) << "told more than once";
  EXPECT_EQ(popup.anim->Status(), foundation::UIAnimStatus::IsHide);
}

TEST_F(SaveFileTest, SavesThatWorkShowNoPopup) {
  CurrencyManager::AddSoft(10);
  SpawnPopup();
  CurrencyManager::AddSoft(5);
  RunSeconds(1.f);
  EXPECT_EQ(popupsShown, 0);
  EXPECT_EQ(SavedCash(), 15);
}

TEST_F(SaveFileTest, AFullDiskKeepsTheOldSave) {
  CurrencyManager::AddSoft(10);
  // Room for one and a half saves: with a save of 1000 bytes the limit is 1500. A new copy does
  // not fit beside the old one, which must therefore stay whole.
  disk.capacity = SaveBytes().size() * 3 / 2;
  CurrencyManager::AddSoft(5);
  EXPECT_EQ(SavedCash(), 10);
  EXPECT_TRUE(Logged("No space left"));
}

TEST_F(SaveFileTest, AFileCutAtAnyByteDoesNotLoad) {
  const std::string whole = SaveBytes();
  // Runs from the empty file to one byte short of the whole, and each of these lengths must be
  // refused with exactly one logged error, as the count after the loop requires.
  for (size_t length = 0; length < whole.size(); ++length) {
    disk.files[SavePath()] = whole.substr(0, length);
    ASSERT_EQ(SavedCash(), -1) << "cut at " << length;
  }
  EXPECT_EQ(Log::ErrorCount(), std::ssize(whole));
}

TEST_F(SaveFileTest, ADamagedFileIsKeptAndTheGameStartsAfresh) {
  CurrencyManager::AddSoft(10);
  const std::string whole = SaveBytes();
  // Converts the live data once and, for each call, changes a copy of it, so that the file is well
  // formed apart from one member that is null.
  const auto without = [root = foundation::ToStored(*DataManager::GameData())](const char* member) {
    return nrbf::Write(nrbf::Object(root).Set(member, nullptr));
  };
  std::vector<std::string> kept;  // Newest first.
  // Six kinds of damage: an empty file, half a file, two with a required part set to null, a null
  // in place of the data, and a valid file that holds another class.
  for (const std::string& damaged :
       {std::string(), whole.substr(0, whole.size() / 2), without("userData"), without("gameConfig"),
        nrbf::WriteNull(), nrbf::Write(foundation::ToStored(ItemData()))}) {
    RelaunchOn(damaged);
    EXPECT_TRUE(User().isFirstTime);
    EXPECT_EQ(CurrencyManager::TotalSoft(), 0);
    CurrencyManager::AddSoft(3);
    // The fresh game can save at once, and the damaged bytes have been moved aside unchanged and
    // not overwritten.
    EXPECT_EQ(SavedCash(), 3);
    EXPECT_EQ(disk.files.at(SavePath(".damaged")), damaged);
    kept.insert(kept.begin(), damaged);
  }
  // Each later one moved the earlier copies on, up to a bound.
  kept.resize(FileSystem::kKeptDamagedCopies);
  // The newest copy has no number and older ones count up from 1. With a bound of 3, for example,
  // there would be .damaged, .damaged.1 and .damaged.2, and no .damaged.3.
  for (size_t age = 1; age < kept.size(); ++age)
    EXPECT_EQ(disk.files.at(SavePath(fmt::format(".damaged.{}", age))), kept[age]) << age;
  EXPECT_FALSE(disk.files.contains(SavePath(fmt::format(".damaged.{}", kept.size()))));
}

TEST_F(SaveFileTest, TextThatIsNotUtf8IsMendedAndTheProgressKept) {
  CurrencyManager::AddSoft(10);
  User().name = "Zoe";
  Bikes().SetOwner(Bikes().list[4]);
  Bikes().list[4].Paint()->templateName = "gold";
  // Each text is stored behind its length in bytes, here a single byte.
  const auto withText = [](std::string bytes, std::string_view text, std::string_view other) {
    const std::string stored = static_cast<char>(text.size()) + std::string(text);
    const size_t at = bytes.find(stored);
    EXPECT_NE(at, bytes.npos) << text;
    return bytes.replace(at, stored.size(), static_cast<char>(other.size()) + std::string(other));
  };
  // A byte-order mark of the wrong width and a lone surrogate in the name, a stray byte in a bike's slot.
  const std::string damaged =
      withText(withText(SaveBytes(), "Zoe", "\xFF\xFEZoe\xED\xA0\x80"), "gold", "go\xFFld");

  RelaunchOn(damaged);
  EXPECT_FALSE(User().isFirstTime);
  EXPECT_EQ(CurrencyManager::TotalSoft(), 10);
  EXPECT_TRUE(Bikes().list[4].isOwner);
  // Each unusable byte becomes one replacement character: two for the mark in front of the name
  // and three for the surrogate after it. The file counts as mended and not as damaged, so no copy
  // is set aside.
  EXPECT_EQ(User().name, "\uFFFD\uFFFDZoe\uFFFD\uFFFD\uFFFD");
  EXPECT_EQ(Bikes().list[4].Paint()->templateName, "go\uFFFDld");
  EXPECT_FALSE(disk.files.contains(SavePath(".damaged")));

  // Every text of the next save, as any reader of the format sees it.
  // The records are views into the bytes, which must outlive them.
  const std::string bytes = SaveBytes();
  const nrbf::Records written = nrbf::ParseRecords(bytes, ClassOf<GameData>(), {});
  for (const auto& [id, record] : written.byId)
    EXPECT_TRUE(IsUtf8(record.text)) << testing::PrintToString(record.text);
}

TEST_F(SaveFileTest, AFileThatCouldNotEvenBeMovedIsNotOverwritten) {
  CurrencyManager::AddSoft(10);
  const std::string good = SaveBytes();
  // The disk breaks while the new hub is being made, so at launch the good file can be neither
  // read nor moved out of the way.
  RelaunchOn(good, [this](DataManager&) { disk.FailAt(0, MemoryFileSystem::Afterwards::StaysBroken); });
  disk.Repair();

  CurrencyManager::AddSoft(3);
  // The game started afresh, so the balance is 3 and not 13. The save that wrote it first had to
  // move the good file aside, where it is found whole.
  EXPECT_EQ(SavedCash(), 3);
  EXPECT_EQ(disk.files.at(SavePath(".damaged")), good);
}

TEST_F(SaveFileTest, ATrialTimeThatIsNoNumberDoesNotStopSaving) {
  StageLevel& level = Stages().list[1].levels[1];
  // The level's id is the key of its trial time, so this text is what IsTrial() tries to read as a
  // number.
  Preferences::SetString(level.id, "soon");
  EXPECT_FALSE(level.IsTrial());
  EXPECT_TRUE(Logged("not a number"));
  CurrencyManager::AddSoft(10);
  EXPECT_EQ(SavedCash(), 10);
}

TEST_F(SaveFileTest, ResetRemovesEveryFileAndPreference) {
  DataManager::Save();
  Preferences::SetInt("anything", 1);
  // A file named after a bike's id, written here by hand. The reset must find it through the list
  // of bikes and remove it along with the main save and the preferences.
  const Path health = Storage::PathOf(Bikes().list[1].id + ".gd");
  disk.files[health] = "health";
  Hub().ResetData();
  EXPECT_FALSE(Preferences::HasKey("anything"));
  EXPECT_FALSE(disk.files.contains(SavePath()));
  EXPECT_FALSE(disk.files.contains(health));
}

}  // namespace
}  // namespace ks::data

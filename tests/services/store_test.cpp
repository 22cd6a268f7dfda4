/*
 * Plays through the update dialog and the review request against simulated store answers. The
 * fixture starts analytics, offers an update and builds the dialog's nodes; Open then checks for
 * the update and starts the dialog, and PressUpdate carries one attempt through. Tests change the
 * platform settings between these steps to choose the outcome, then look at the routine, the
 * callbacks and the events.
 */
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/store/in_app_review.h"
#include "services/store/in_app_update.h"
#include "services_test.h"

namespace ks::services {
namespace {

using platform::UpdateAvailability;
using Failure = platform::UpdateSettings::Failure;
using testing::ElementsAre;

class StoreTest : public ServicesTest {
 protected:
  StoreTest() {
    // Started first so that the dialog's events reach the sink.
    StartAnalytics();
    Platform().update.availability = UpdateAvailability::UpdateAvailable;
  }

  bool Check() {
    std::optional<bool> answer;
    Finish(dialog.CheckForUpdate([&](bool isAvailable) { answer = isAvailable; }));
    // Throws if the callback was not called, so a missing answer is not mistaken for "no update".
    return answer.value();
  }
  RoutineHandle Open(InAppUpdate::ErrorCallback onError, bool force) {
    EXPECT_TRUE(Check());
    // Removes the events of the check above, leaving those the dialog itself causes.
    Sink().ClearRecent();
    return Hub().StartRoutine(dialog.DOShow(std::move(onError), force));
  }
  void PressUpdate() {
    dialog.updateButton->Click();
    // After 2.5 seconds the attempt is still under way and the button must be locked; the further
    // 4 let it finish.
    RunSeconds(2.5f);
    EXPECT_FALSE(dialog.updateButton->IsInteractable());
    RunSeconds(4.f);
  }

  // Built before the constructor body runs, with the content, buttons and status text assigned
  // while the component is being made.
  InAppUpdate& dialog = Spawn<InAppUpdate>([](InAppUpdate& made) {
    made.content = made.GetNode().AddChild("Content");
    made.updateButton = made.content->AddChild("Update").Add<Button>();
    made.laterButton = made.content->AddChild("Later").Add<Button>();
    made.updateStatus = made.content->AddChild("Status").Add<Text>();
  });
};

TEST_F(StoreTest, OnlyARealOfferCountsAsAnUpdate) {
  const std::pair<platform::UpdateSettings, const char*> cases[] = {
      {{}, "No updates are available."},
      {{.availability = UpdateAvailability::Unknown}, "Update availability is unknown."},
      {{.failure = Failure::CheckFails}, "ERROR CODE: StoreNotFound"},
      {{.failure = Failure::NoInfo}, "ERROR: UpdateInfoResull NULL"},
  };
  for (const auto& [settings, status] : cases) {
    // Replaces the whole update settings, including the availability set by the constructor.
    Platform().update = settings;
    EXPECT_FALSE(Check());
    EXPECT_EQ(dialog.updateStatus->GetText(), status);
  }
  Platform() = {.phone = platform::PhoneKind::IPhone,
                .update = {.availability = UpdateAvailability::UpdateAvailable}};
  // The same offer that counts on the default phone does not count on an iPhone.
  EXPECT_FALSE(Check());
}

TEST_F(StoreTest, AForcedUpdateStaysUpUntilItSucceeds) {
  std::vector<std::string> reasons;
  const RoutineHandle showing = Open([&](const std::string& reason) { reasons.push_back(reason); }, true);
  // A forced update offers no way to postpone it.
  EXPECT_FALSE(dialog.laterButton->GetNode().IsActive());
  // A failed download and a failed install are told apart; the first name is cut to 32 characters.
  const std::pair<Failure, const char*> attempts[] = {
      {Failure::DownloadFails, "iau_update_request_downloadfaile"},
      {Failure::Canceled, "iau_update_request_usercanceled"},
      {Failure::InstallFails, "iau_update_installfailed"},
      {Failure::None, "iau_update_success"}};
  for (const auto& [failure, reported] : attempts) {
    // Checked at the start of each round, so the dialog is shown to have survived every failure
    // before it.
    EXPECT_TRUE(showing.IsRunning());
    Platform().update.failure = failure;
    Sink().ClearRecent();
    PressUpdate();
    EXPECT_EQ(Sink().EventNames().back(), reported);
  }
  EXPECT_FALSE(showing.IsRunning());
  // The handler hears of every attempt, the successful one included.
  EXPECT_THAT(reasons, ElementsAre("DownloadFailed", "UserCanceled", "InstallFailed", ""));
  // The sink was cleared before the last press, so this is one complete attempt. It includes a new
  // check for the update after the click.
  EXPECT_THAT(Sink().EventNames(), ElementsAre("iau_click_update", "iau_check", "iau_check_updateavailable",
                                               "iau_update_start", "iau_update_success"));
}

TEST_F(StoreTest, EveryWayOutWorksWithoutAnErrorHandler) {
  RoutineHandle showing = Open({}, false);
  dialog.laterButton->Click();
  RunFrames();
  EXPECT_FALSE(showing.IsRunning());

  // The availability changes between opening and pressing: in the first round the offer is gone
  // when the button is pressed, in the second it still stands. Both must close the dialog.
  for (const auto availability :
       {UpdateAvailability::UpdateNotAvailable, UpdateAvailability::UpdateAvailable}) {
    // Restores the offer withdrawn in the first round, because Open expects its check to succeed.
    Platform().update.availability = UpdateAvailability::UpdateAvailable;
    showing = Open({}, false);
    Platform().update.availability = availability;
    PressUpdate();
    EXPECT_FALSE(showing.IsRunning());
  }
}

TEST_F(StoreTest, AReviewIsRetriedUntilItHasBeenLaunched) {
  using ReviewFailure = platform::ReviewSettings::Failure;
  std::vector<bool> results;
  for (const auto failure : {ReviewFailure::RequestFails, ReviewFailure::None, ReviewFailure::None}) {
    Platform().review.failure = failure;
    InAppReview::Review([&](bool succeeded) { results.push_back(succeeded); });
    RunSeconds(1.f);
  }
  // Three calls give two answers: the failure, then the success on the retry. The third call does
  // not use its callback, as the review has been launched by then.
  EXPECT_THAT(results, ElementsAre(false, true));
}

}  // namespace
}  // namespace ks::services

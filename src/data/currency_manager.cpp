/*
 * Changes a balance and plays the change on its label. Add reads the old total, stores the new one
 * in the profile, then either sends coins flying, whose arrival starts the label's count, or
 * starts that count at once. Balance events and a finished load restart both labels from 0.
 * CounterOf picks the fields for a currency, so both share one path.
 */
#include "data/currency_manager.h"

#include "data/hub/data_manager.h"
#include "data/profile/saturate.h"
#include "engine/scene/node.h"
#include "foundation/helpers/particle_lock_at.h"
#include "foundation/ui/text_extension.h"

namespace ks::data {

struct CurrencyManager::Counter {
  Ref<Text> label;
  Ref<foundation::ParticleLockAt> particle;
  Ref<Node> fxPos;
  // Refers to the static amount, so a value written through one short-lived Counter is still there
  // when the coins arrive and another is built.
  int& changed;
  int (*total)() = nullptr;
  void (*setTotal)(int) = nullptr;

  void CountUpFrom(int from) const {
    foundation::TextExtension::DONumber(label, static_cast<float>(from), static_cast<float>(total()));
  }
  bool CanFly() const { return particle && particle->IsActiveAndEnabled() && fxPos; }
};

CurrencyManager::Counter CurrencyManager::CounterOf(CurrencyType currency) const {
  if (currency == CurrencyType::Hard)
    return {hardLabel, hardParticle, hardFXPos, *hardChanged_, TotalHard, SetTotalHard};
  return {softLabel, softParticle, softFXPos, *softChanged_, TotalSoft, SetTotalSoft};
}

void CurrencyManager::OnWake() {
  instance = *this;
  const auto onBalanceChanged = [this](int, int) { RefreshCounters(); };
  UserDataBase::OnSoftCurrencyChanged->Add(this, onBalanceChanged);
  UserDataBase::OnHardCurrencyChanged->Add(this, onBalanceChanged);
  DataManager::OnLoaded->Add(this, &CurrencyManager::RefreshCounters);
}

void CurrencyManager::OnStart() {
  for (const CurrencyType currency : {CurrencyType::Soft, CurrencyType::Hard}) {
    if (const auto particle = CounterOf(currency).particle) {
      particle->OnTarget.Add(this, [this, currency](int) { OnCoinsArrived(currency); });
    }
  }
  RefreshCounters();
}

void CurrencyManager::Add(int value, CurrencyType currency, Ref<Node> start, Ref<Node> end, bool isSave,
                          bool showFx) {
  if (!instance) return;
  isSave_ = isSave;
  if (!start) start = instance->GetNode();
  const Counter counter = instance->CounterOf(currency);
  counter.changed = value;
  const int before = counter.total();
  // Summed in 64 bits and saturated, so a huge reward can't wrap round; a balance of 50 with a
  // value of -80 ends at 0.
  counter.setTotal(std::max(0, Saturate(int64_t{before} + value)));

  // A spend flies coins only if the caller names an end; a gain can fall back to the counter's own
  // position.
  if ((value > 0 || end) && showFx && counter.CanFly()) {
    counter.particle->Emit(start, end ? end : counter.fxPos, {}, false);
  } else {
    counter.CountUpFrom(before);
  }
}

void CurrencyManager::Add(int value) {
  AddSoft(value);
  AddHard(value);
}

int CurrencyManager::TotalSoft() {
  const Ref<UserData> user = DataManager::UserData();
  return user ? user->TotalSoftCurrency() : 0;
}

int CurrencyManager::TotalHard() {
  const Ref<UserData> user = DataManager::UserData();
  return user ? user->TotalHardCurrency() : 0;
}

void CurrencyManager::SetTotalSoft(int value) {
  // An unchanged total returns early, so it neither reaches the profile nor causes a save.
  if (!DataManager::UserData() || value == TotalSoft()) return;
  DataManager::UserData()->SetTotalSoftCurrency(value);
  if (*isSave_) DataManager::Save();
}

void CurrencyManager::SetTotalHard(int value) {
  if (!DataManager::UserData() || value == TotalHard()) return;
  DataManager::UserData()->SetTotalHardCurrency(value);
  DataManager::Save();
}

void CurrencyManager::RefreshCounters() {
  CounterOf(CurrencyType::Soft).CountUpFrom(0);
  CounterOf(CurrencyType::Hard).CountUpFrom(0);
}

void CurrencyManager::OnCoinsArrived(CurrencyType currency) {
  const Counter counter = CounterOf(currency);
  // For a balance gone from 500 to 700, the label counts up from 700 - 200 = 500. Clearing the
  // amount below makes further arrivals do nothing until the next Add.
  if (counter.changed > 0) counter.CountUpFrom(counter.total() - counter.changed);
  counter.changed = 0;
}

}  // namespace ks::data

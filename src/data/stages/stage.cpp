/*
 * Keeps track of which level of a stage is selected, and loads the pictures and templates of
 * stages and levels by path. The selection lives twice, as a reference and as the `isSelected`
 * flag on the level, and the methods here keep the two in step.
 */
#include "data/stages/stage.h"

#include "engine/core/log.h"
#include "engine/scene/resources.h"
#include "engine/ui/sprite.h"

namespace ks::data {

TemplateRef StageLevel::GetTemplate() const { return Resources::Load<Template>(id); }

SpriteRef StageLevel::Thumbnail() const { return Resources::Load<Sprite>(thumbnail); }

SpriteRef Stage::Thumbnail() const { return Resources::Load<Sprite>(thumbnail); }

SpriteRef Stage::Icon() const { return Resources::Load<Sprite>(icon); }

Ref<StageLevel> Stage::CurrentLevel() {
  // A reference to a level with an empty id counts as no selection.
  const auto known = [this] { return currentLevel_ && !currentLevel_->id.empty(); };
  if (!known()) currentLevel_ = FindFirst(levels, &StageLevel::isSelected);
  if (!known()) currentLevel_ = FindLast(levels, &StageLevel::isSelected);
  // Reached with no flagged level at all, as in a stage never played. Only a stage without levels
  // yields null.
  if (!currentLevel_ && !levels.empty()) currentLevel_ = &levels.front();
  if (currentLevel_) currentLevel_->isSelected = true;
  return currentLevel_;
}

void Stage::SetCurrentLevel(StageLevel& level) {
  // After a load the old selection is known only by its flag, which must not outlive it.
  if (const Ref<StageLevel> old = CurrentLevel()) old->isSelected = false;
  currentLevel_ = &level;
  level.isSelected = true;
  Log::Info("StageLevelData Changed: {} - {}", id, level.id);
}

Ref<StageLevel> Stage::UnLockNextLevel() {
  if (levels.empty()) return {};
  const StageLevel* current = CurrentLevel().Get();
  // Compares addresses, so levels that share an id are not confused.
  auto next = std::ranges::find_if(levels, [current](const StageLevel& level) { return &level == current; });
  // The end is tested before the increment, so the end iterator is never advanced. With three
  // levels and the third current, the first is unlocked.
  if (next == levels.end() || ++next == levels.end()) next = levels.begin();
  next->isUnlocked = true;
  return *next;
}

}  // namespace ks::data

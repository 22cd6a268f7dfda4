/*
 * Animates a number in a label and follows it with a grow and shrink of the label's node. The
 * count is targeted at the label and the bounce at the node, so a new call has to end both.
 */
#include "foundation/ui/text_extension.h"

#include "engine/ui/text.h"

namespace ks::foundation {
namespace {

constexpr float kBounceScale = 1.1f;
constexpr float kGrowTime = 0.125f;
constexpr float kShrinkTime = 0.25f;

void Bounce(Ref<Node> node, Callback onDone) {
  // The shrink is started by the end of the growth, and `onDone` waits for the shrink, 0.375
  // seconds after the count ends.
  Tween::Scale(node, Vec3(kBounceScale), kGrowTime).Ease(Ease::InCubic).OnComplete([node, onDone] {
    Tween::Scale(node, kOne, kShrinkTime).Ease(Ease::OutCubic).OnComplete(onDone);
  });
}

}  // namespace

void TextExtension::DONumber(Ref<Text> label, float startValue, float endValue, float duration,
                             std::string format, Callback actionOnDone) {
  if (!label) return;
  const Ref<Node> node = label->GetNode();
  // The label goes first, because completing an old count starts its bounce on the node.
  Tween::CancelTarget(label, CancelMode::Complete);
  Tween::CancelTarget(node, CancelMode::Complete);

  const auto show = [label, format = std::move(format)](float value) {
    label->SetText(FormatNumber(value, format));
  };
  Tween::Value(startValue, endValue, duration, show)
      .Target(label)
      .OnComplete([node, onDone = std::move(actionOnDone)] { Bounce(node, onDone); });
}

}  // namespace ks::foundation

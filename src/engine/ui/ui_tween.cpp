/*
 * Builds tweens that drive one value of a component. Two templates supply the reader and writer,
 * one for plain fields and one for getter and setter pairs, and the public functions mostly just
 * pick the member.
 */
#include "engine/ui/ui_tween.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace ks::inline engine {

namespace {

template <class Widget, class Owner, class T>
Tween OfField(Ref<Widget> widget, T Owner::* field, T to, float duration) {
  // The lambdas outlive this call, so they capture the Ref and the member pointer by value.
  return Tween::To([=] { return (*widget).*field; }, [=](T value) { (*widget).*field = value; }, to, duration)
      .Target(widget);
}

template <class Widget, class T>
Tween OfProperty(Ref<Widget> widget, T (Widget::*get)() const, void (Widget::*set)(T), T to, float duration) {
  // Each step goes through the setter, so its side effects happen too: a UiRect resolves itself,
  // which a bare write to the field would not do.
  return Tween::To([=] { return ((*widget).*get)(); }, [=](T value) { ((*widget).*set)(value); }, to,
                   duration)
      .Target(widget);
}

}  // namespace

Tween UiTween::Fade(Ref<CanvasGroup> group, float to, float duration) {
  return OfField(group, &CanvasGroup::alpha, to, duration);
}

Tween UiTween::Fade(Ref<Graphic> graphic, float to, float duration) {
  // Written out because a member pointer can't name color.a, a field within a field.
  return Tween::To([=] { return graphic->color.a; }, [=](float alpha) { graphic->SetAlpha(alpha); }, to,
                   duration)
      .Target(graphic);
}

Tween UiTween::Color(Ref<Graphic> graphic, Rgba to, float duration) {
  // This writes alpha as well, so it competes with a Fade of the same graphic.
  return OfField(graphic, &Graphic::color, to, duration);
}

Tween UiTween::AnchoredPosition(Ref<UiRect> rect, Vec2 to, float duration) {
  return OfProperty(rect, &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition, to, duration);
}

Tween UiTween::SizeDelta(Ref<UiRect> rect, Vec2 to, float duration) {
  // With stretched anchors the target is a difference, not a size: anchors 200 apart and a target
  // of 50 end at 250.
  return OfProperty(rect, &UiRect::SizeDelta, &UiRect::SetSizeDelta, to, duration);
}

Tween UiTween::Fill(Ref<Image> image, float to, float duration) {
  return OfField(image, &Image::fillAmount, to, duration);
}

Tween UiTween::Value(Ref<Slider> slider, float to, float duration) {
  return OfProperty(slider, &Slider::Value, &Slider::SetValue, to, duration);
}

}  // namespace ks::inline engine

/*
 * Declares the widget types by name, so that a header can refer to them without including their
 * definitions.
 */
#pragma once

#include <memory>

namespace ks::inline engine {

class AspectRatioFitter;
class Button;
class Canvas;
class CanvasGroup;
class Dropdown;
class Graphic;
class GridLayout;
class Image;
class InputField;
class ScrollView;
class Slider;
class Text;
class Toggle;
class UiAnimator;
class UiRect;
struct Sprite;
using SpriteRef = std::shared_ptr<Sprite>;

}  // namespace ks::inline engine

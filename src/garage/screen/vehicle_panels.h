#pragma once

#include "data/bikes/vehicle_base.h"
#include "foundation/ui/ui_anim.h"

namespace ks::garage {

class UIGarageElement : public Component {
 public:
  Ref<foundation::UIAnim> anim;

  void Show() { anim->Show(); }
  void Hide() { anim->Hide(); }
};

/// A bike's name, make and class.
class UIVehicleInfo : public UIGarageElement {
 public:
  Ref<Image> rankImage;  ///< Optional.
  Ref<Text> rankText, typeText, nameText, brandText;
  Ref<Image> starImage;
  std::vector<SpriteRef> starSprites;  ///< From two stars up.

  virtual void SetInfo(data::VehicleBase& vehicle);
};

/// A bike's figures, as bars against the best that any bike can reach.
class UIVehicleStats : public UIGarageElement {
 public:
  struct Performance {
    Ref<Text> typeText;
    Ref<Image> processImage;
    Ref<Text> valueText;

    void Update(std::string_view title, float process, float value) const;
  };
  struct TechnicalData {
    Ref<Text> typeText;
    Ref<Text> valueText;

    void Update(std::string_view title, std::string_view value) const;
  };

  Performance topSpeed, acceleration, brake, nitro;
  TechnicalData displacement, engine, power, weight;
  float maxSpeed = 0.f;
  float maxAcceleration = 0.f;
  float maxBrake = 0.f;
  float maxNitro = 0.f;

  /// Raises the four maxima to those of the catalogue.
  void Init();
  void SetInfo(data::VehicleBase& vehicle) const;
};

}  // namespace ks::garage

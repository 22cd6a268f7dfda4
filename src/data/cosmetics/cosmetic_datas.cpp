/*
 * Prices underglow colours, describes wheels by thumbnail and model, and resets and names glass
 * items.
 */
#include "data/cosmetics/cosmetic_datas.h"

#include "engine/render/material.h"
#include "engine/scene/template.h"

namespace ks::data {

void UnderglowColorDatas::ForceData() {
  if (list.empty()) return;
  list.front().price = 0;
  list.front().Grant();
  LayOutPrices(1, PriceLayout::Growth::Flat);
}

std::string WheelDatas::DescribeLook(const WheelBase& item) const {
  const std::string thumbnail = PricedDatas::DescribeLook(item);
  const TemplateRef model = item.GetTemplate();
  // A wheel without a model still gets a description, ending after the space.
  return thumbnail + " " + (model ? model->Name() : "");
}

void GlassDatas::ResetData() {
  ItemDatas::ResetData();
  UpdateIndex();
}

void GlassDatas::UpdateByMaterial() {
  for (GlassBase& item : list) {
    // An item without a material keeps its name.
    if (item.material) item.name = item.material->name;
  }
}

}  // namespace ks::data

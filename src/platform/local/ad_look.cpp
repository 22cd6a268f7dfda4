/*
 * Builds canvases that survive scene loads, and takes them down. The Overlay value is also the
 * sorting order, so a consent form at 31002 lies over a full-screen ad at 31001 and a banner at
 * 31000.
 */
#include "platform/local/ad_look.h"

#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"

namespace ks::platform {

std::shared_ptr<AdLook> AdLook::Find() { return Resources::Load<AdLook>(kResource); }

Node& OpenOverlay(std::string name, Overlay overlay, const std::function<void(Node&)>& build) {
  Node& node = Instantiate(std::move(name), [&](Node& root) {
    auto& canvas = root.Add<Canvas>();
    canvas.sortingOrder = static_cast<int>(overlay);
    canvas.takesAllInput = overlay != Overlay::Banner;
    build(root);
  });
  node.KeepAcrossScenes();
  return node;
}

void CloseOverlay(Ref<Node> overlay) {
  if (!overlay) return;
  overlay->SetActive(false);
  overlay->Destroy();
}

}  // namespace ks::platform

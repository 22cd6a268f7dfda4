#pragma once

#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace ks::test {

/// Notes every contact of its node.
class ContactLog : public Component {
 public:
  struct Hit {
    Vec3 impulse;
    Vec3 relativeVelocity;
    ContactPoint first;
    Ref<Collider> collider;
    Ref<Rigidbody> body;
  };
  std::vector<Hit> hits;
  int collisionStays = 0;
  int collisionExits = 0;
  std::string triggers;  ///< '(' for an enter, '-' for a stay, ')' for an exit.

 private:
  void OnCollisionEnter(const Collision& c) override {
    hits.push_back({c.impulse, c.relativeVelocity, c.contacts.front(), c.collider, c.body});
  }
  void OnCollisionStay(const Collision&) override { ++collisionStays; }
  void OnCollisionExit(const Collision&) override { ++collisionExits; }
  void OnTriggerEnter(Collider&) override { triggers += '('; }
  void OnTriggerStay(Collider&) override { triggers += '-'; }
  void OnTriggerExit(Collider&) override { triggers += ')'; }
};

/// One frame is one physics step.
class PhysicsTest : public EngineTest {
 protected:
  PhysicsTest() {
    frameTime = Time::kDefaultFixedDelta;
    // Half a step out of phase, so that rounding never gives a frame two steps or none.
    Engine::Current().RunFrame(frameTime / 2.f);
  }

  static BoxCollider& AddBox(Vec3 position, Vec3 size) {
    return Node::Create("Box", {position}).Add<BoxCollider>(size);
  }

  /// A square of `cells` by `cells` quads about the origin, facing up, with no vertex shared between them.
  static std::shared_ptr<MeshData> Grid(float size, int cells) {
    auto mesh = std::make_shared<MeshData>();
    for (int cell = 0; cell < cells * cells; ++cell) {
      for (Vec3 corner :
           {Vec3(0, 0, 0), Vec3(0, 0, 1), Vec3(1, 0, 1), Vec3(0, 0, 0), Vec3(1, 0, 1), Vec3(1, 0, 0)}) {
        mesh->indices.push_back(static_cast<uint32_t>(mesh->vertices.size()));
        mesh->vertices.push_back(
            {((Vec3(cell % cells, 0, cell / cells) + corner) / static_cast<float>(cells) -
              Vec3(0.5f, 0, 0.5f)) *
             size});
      }
    }
    return mesh;
  }
  static MeshCollider& AddGround(int cells = 1) {
    return Node::Create("Ground").Add<MeshCollider>(Grid(400.f, cells));
  }

  enum class Form { Box, Sphere, Capsule, Hull };
  static constexpr std::array kForms{Form::Box, Form::Sphere, Form::Capsule, Form::Hull};

  /// Half a metre across and high.
  static Rigidbody& AddBody(Vec3 position, Form form = Form::Box, float mass = 10.f) {
    Node& node = Node::Create("Body", {position});
    if (form == Form::Box) node.Add<BoxCollider>(Vec3(0.5f));
    if (form == Form::Sphere) node.Add<SphereCollider>(0.25f);
    if (form == Form::Capsule) node.Add<CapsuleCollider>(0.25f, 1.5f, kForward);
    if (form == Form::Hull) {
      auto mesh = std::make_shared<MeshData>();
      for (float y : {-0.24f, 0.24f}) mesh->Append(*Grid(0.48f, 1), {kUp * y});
      node.Add<MeshCollider>(mesh);
    }
    node.Add<ContactLog>();
    return node.Add<Rigidbody>(mass);
  }
  static Rigidbody& AddShot(Vec3 position, Vec3 velocity, Form form = Form::Sphere, float mass = 10.f) {
    Rigidbody& body = AddBody(position, form, mass);
    body.SetUseGravity(false);
    body.SetVelocity(velocity);
    return body;
  }
  static ContactLog& LogOf(const Component& component) { return component.GetNode().GetOrAdd<ContactLog>(); }
};

}  // namespace ks::test

/*
 * Gives the bones of a figure capsules, masses and limited joints, so that physics can throw it
 * about. AddRagdollBodies works from the hips outwards, since each joint looks up the body already
 * on its parent bone. The finished bodies are recorded by name in RagdollReference and in order of
 * creation in RagdollPoseConfigs. Impact sounds and the contact shadow come last because they need
 * those bodies.
 */
#include "content/riders/ragdoll.h"

#include "bike/rider/ragdoll_parts.h"
#include "content/effects/contact_shadow.h"
#include "content/riders/skeleton.h"
#include "content/sound/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "foundation/layers.h"

namespace ks::content {
namespace {

using enum HumanBone;
using namespace skeleton;

/// A capsule on a bone, and how far it may turn from the bound pose.
struct BodyPlan {
  // Kilograms. It also sets the drag, which AddBody divides by it.
  float mass;
  float radius;
  float length;
  // The direction of the capsule's length, in the bone's own space.
  Vec3 axis;
  // The middle of the capsule, measured from the bone's origin, which is at the joint.
  Vec3 center;
  // Degrees from the bound pose, with a separate limit each way. The pelvis leaves this, swing and
  // twist at their defaults because it gets no joint.
  JointRange bend{};
  // Half of a symmetric range: 16 allows -16 to 16. Twist works the same way.
  float swing = 0.f;
  float twist = 0.f;
};

// Hands and feet are heavier than in life: very light ends make a chain of joints jitter.
const BodyPlan kPelvisPlan{13.f, 0.115f, 0.34f, kRight, {0.f, -0.01f, 0.f}};
const BodyPlan kSpinePlan{10.f, 0.11f, 0.31f, kRight, {0.f, 0.085f, 0.f}, {-18.f, 32.f}, 16.f, 16.f};
const BodyPlan kChestPlan{14.f, 0.125f, 0.38f, kRight, {0.f, 0.12f, 0.f}, {-16.f, 26.f}, 14.f, 16.f};
const BodyPlan kHeadPlan{5.f, 0.135f, 0.29f, kUp, {0.f, 0.17f, 0.015f}, {-40.f, 35.f}, 25.f, 45.f};
const BodyPlan kThighPlan{8.f, 0.08f, 0.46f, kUp, {0.f, -0.21f, 0.f}, {-125.f, 22.f}, 42.f, 35.f};
// The knee is already bent by kBoundKnee in the bound pose, where the joint counts from zero.
// Taking that off both limits lets the knee itself go from straight to 140 degrees: with a bound
// bend of 10, the joint would run from -10 to 130.
const BodyPlan kShinPlan{4.5f, 0.06f, 0.44f, kUp, {0.f, -0.2f, 0.f}, {-kBoundKnee, 140.f - kBoundKnee},
                         2.f,  4.f};
const BodyPlan kFootPlan{2.f, 0.05f, 0.27f, kForward, {0.f, -0.035f, 0.055f}, {-35.f, 45.f}, 14.f, 18.f};
const BodyPlan kUpperArmPlan{3.f, 0.058f, 0.33f, kUp, {0.f, -0.14f, 0.f}, {-150.f, 50.f}, 75.f, 60.f};
// Shifted like the shin, but the elbow folds the other way, so the whole bend runs from -135
// degrees to straight.
const BodyPlan kForearmPlan{
    2.2f, 0.048f, 0.29f, kUp, {0.f, -0.13f, 0.f}, {-135.f - kBoundElbow, -kBoundElbow}, 2.f, 20.f};
const BodyPlan kHandPlan{1.2f, 0.045f, 0.13f, kUp, {0.f, -0.065f, 0.f}, {-50.f, 50.f}, 30.f, 45.f};

// The air holds the light ends back more than the trunk, so a thrown rider unfolds and tumbles instead of
// flying on in the seated pose.
constexpr float kAirResistance = 0.8f;       // Kilograms a second.
constexpr float kLeftSideResistance = 1.7f;  // Uneven, or both sides would flail as one.
constexpr float kJointFriction = 0.06f;

// Serves one call of AddRagdollBodies. It holds references to the figure and to the pose list on
// the root, so both must outlive it.
class RagdollAssembler {
 public:
  RagdollAssembler(Node& root, const HumanoidAnimator& figure)
      : figure_(figure), configs_(root.Add<bike::RagdollPoseConfigs>()) {}

  // The bone's parent must have its body before this is called, except for the hips, which start
  // the chain.
  Rigidbody& AddBody(HumanBone bone, const BodyPlan& plan) {
    Node& node = *figure_.Bone(bone);
    auto& body = node.Add<Rigidbody>(plan.mass);
    body.interpolate = true;
    // A light part loses speed sooner, as the same resistance is divided by less mass: a right
    // hand gets 0.8 / 1.2 = 0.67 and the pelvis 0.8 / 13 = 0.06. The left side is told by the
    // bone's name, so renaming bones would even out the two sides; a left hand gets 1.13.
    body.drag = kAirResistance * (node.Name().starts_with("Left") ? kLeftSideResistance : 1.f) / plan.mass;
    body.angularDrag = 0.6f;
    body.maxAngularSpeed = 14.f;
    node.Add<CapsuleCollider>(plan.radius, plan.length, plan.axis, plan.center).friction = 0.9f;
    configs_.poseTranforms.emplace_back(body);
    // The hips are the free root of the body, so they skip the joint.
    if (bone == Hips) return body;

    auto& joint = node.Add<RagdollJoint>();
    joint.connectedBody = figure_.Bone(ParentOf(bone))->Get<Rigidbody>();
    joint.stiffness = kJointFriction;
    joint.bend = plan.bend;
    joint.swing = {-plan.swing, plan.swing};
    joint.twist = {-plan.twist, plan.twist};
    return body;
  }

  // The hips' sound is also stored in the pose configs. The volumes fall from the hips to the
  // head.
  void AddSounds(Rigidbody& hips, Rigidbody& chest, Rigidbody& head) {
    configs_.ragdollSFXHip = AddThud(hips, 1.f);
    AddThud(chest, 0.8f);
    AddThud(head, 0.6f);
  }

 private:
  static bike::RagdollSFX& AddThud(Rigidbody& body, float volume) {
    auto& sound = body.GetNode().Add<bike::RagdollSFX>();
    for (const std::string_view path : sounds::kBodyImpacts)
      sound.clips.push_back(Resources::Load<AudioClip>(path));
    sound.volume = volume;
    sound.timeSpace = 0.4f;
    // The source is on the body's own node, so the sound comes from the part that was hit.
    sound.audioSource = body.GetNode().Add<AudioSource>();
    sound.audioSource->spatialBlend = 1.f;
    sound.audioSource->minDistance = 6.f;
    sound.audioSource->maxDistance = 40.f;
    return sound;
  }

  const HumanoidAnimator& figure_;
  bike::RagdollPoseConfigs& configs_;
};

}  // namespace

void AddRagdollBodies(Node& root, const HumanoidAnimator& figure) {
  // The bones exist by now, and AddBody puts components on them without adding nodes, so this one
  // call reaches the colliders made below.
  root.SetLayerRecursively(foundation::layers::kRagdoll);
  RagdollAssembler assembler(root, figure);
  auto& bodies = root.Add<bike::RagdollReference>();
  // Must come first: the thighs and the spine are jointed to it.
  bodies.hips = assembler.AddBody(Hips, kPelvisPlan);
  bodies.leftUpperLeg = assembler.AddBody(LeftUpperLeg, kThighPlan);
  bodies.leftLowerLeg = assembler.AddBody(LeftLowerLeg, kShinPlan);
  bodies.leftFoot = assembler.AddBody(LeftFoot, kFootPlan);
  bodies.rightUpperLeg = assembler.AddBody(RightUpperLeg, kThighPlan);
  bodies.rightLowerLeg = assembler.AddBody(RightLowerLeg, kShinPlan);
  bodies.rightFoot = assembler.AddBody(RightFoot, kFootPlan);
  // The trunk goes upwards from here, and the chest must have its body before the arms and the
  // neck.
  bodies.spine = assembler.AddBody(Spine, kSpinePlan);
  bodies.chest = assembler.AddBody(Chest, kChestPlan);
  bodies.leftUpperArm = assembler.AddBody(LeftUpperArm, kUpperArmPlan);
  bodies.leftLowerArm = assembler.AddBody(LeftLowerArm, kForearmPlan);
  bodies.leftHand = assembler.AddBody(LeftHand, kHandPlan);
  bodies.rightUpperArm = assembler.AddBody(RightUpperArm, kUpperArmPlan);
  bodies.rightLowerArm = assembler.AddBody(RightLowerArm, kForearmPlan);
  bodies.rightHand = assembler.AddBody(RightHand, kHandPlan);
  bodies.head = assembler.AddBody(Neck, kHeadPlan);  // The head and the neck swing as one.
  // Follows the AddBody calls because it reads three of the references they fill in.
  assembler.AddSounds(*bodies.hips, *bodies.chest, *bodies.head);
  // Round, since the hips tumble and the blob turns with them.
  AddContactShadow(bodies.hips->GetNode(), kZero, {0.9f, 0.9f}, foundation::layers::kDrivable);
}

}  // namespace ks::content

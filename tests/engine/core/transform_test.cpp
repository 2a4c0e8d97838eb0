/*
 * Checks transform hierarchies: conversion between local and world space, changes of parent,
 * sibling order and aiming. The fixture's world creates the objects, and each test sets poses in
 * one space and reads them back in the other, so parent and child must agree after either is
 * changed.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "tests/support/expect_near.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

using testing::ExpectNear;

class TransformTest : public ::testing::Test {
 protected:
  testing::TestWorld world;
};

TEST_F(TransformTest, WorldAndLocalSpacesAgree) {
  Transform* parent = world.Create("p")->GetTransform();
  parent->SetLocalPosition({1, 2, 3});
  parent->SetLocalEulerAngles({0, 90, 0});
  parent->SetLocalScale({2, 2, 2});
  Transform* child = world.Create("c", parent)->GetTransform();
  child->SetLocalPosition({0, 0, 1});
  // The local (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and moved by (1, 2, 3), giving
  // (3, 2, 3).
  ExpectNear(child->Position(), {3, 2, 3});
  ExpectNear(child->Forward(), math::kRight);
  child->SetPosition({0, 0, 0});
  ExpectNear(child->Position(), {0, 0, 0});
  ExpectNear(parent->InverseTransformPoint(parent->TransformPoint({5, -1, 2})), {5, -1, 2});
  // Moving the parent moves the child's cached world position.
  parent->SetLocalPosition({0, 0, 0});
  ExpectNear(child->Position(), {-1, -2, -3});
}

TEST_F(TransformTest, ReparentingKeepsOrResetsTheWorldPose) {
  Transform* a = world.Create("a")->GetTransform();
  a->SetPosition({10, 0, 0});
  a->SetEulerAngles({0, 45, 0});
  a->SetLocalScale({2, 2, 2});
  Transform* b = world.Create("b")->GetTransform();
  b->SetPosition({1, 1, 1});
  b->SetEulerAngles({0, 90, 0});
  b->SetParent(a, true);
  ExpectNear(b->Position(), {1, 1, 1});
  EXPECT_LT(math::Angle(b->Rotation(), math::Euler(0, 90, 0)), 1e-3f);
  // The parent's scale of 2 has to be cancelled by a local scale of 0.5 for the world scale to
  // stay 1.
  ExpectNear(b->LossyScale(), {1, 1, 1});
  Transform* c = world.Create("c")->GetTransform();
  c->SetLocalPosition({1, 0, 0});
  c->SetParent(a, false);
  ExpectNear(c->LocalPosition(), {1, 0, 0});
  EXPECT_EQ(a->ChildCount(), 2);
  c->SetAsFirstSibling();
  EXPECT_EQ(a->GetChild(0), c);
  EXPECT_EQ(b->GetSiblingIndex(), 1);
}

TEST_F(TransformTest, LookAtPointsForwardAndKeepsUp) {
  Transform* t = world.Create("cam")->GetTransform();
  t->SetPosition({0, 5, -10});
  t->LookAt(Vec3{0, 5, 0});
  ExpectNear(t->Forward(), {0, 0, 1});
  ExpectNear(t->Up(), {0, 1, 0});
  t->LookAt(Vec3{0, 0, 0});
  ExpectNear(t->Forward(), glm::normalize(Vec3{0, -5, 10}));
  // Tilting down by 5 over 10 leaves up.y at 10 / 11.18, about 0.89.
  EXPECT_GT(t->Up().y, 0.8f);
  t->LookAt(Vec3{0, 5, -10} + Vec3{1, 0, 0}, Vec3{0, 0, 1});
  ExpectNear(t->Forward(), {1, 0, 0});
  ExpectNear(t->Up(), {0, 0, 1});
  t->LookAt(Vec3{0, 100, -10});  // up parallel to forward still gives a valid rotation
  ExpectNear(t->Forward(), {0, 1, 0});
}

}  // namespace
}  // namespace engine

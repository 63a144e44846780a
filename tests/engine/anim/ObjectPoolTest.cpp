/*
 * Exercises ObjectPool through its whole cycle: Spawn hands out an instance of a template at a
 * pose, Despawn deactivates and keeps it, and a later Spawn of the same template reuses it. The
 * fixture writes small templates into a temporary folder and makes a pool that is found by its
 * object's name. PoolProbe counts the pool's notifications, while spawnedCount and freeCount show
 * its books. Destroy takes full effect on the next frame, so tests of destroyed objects step one.
 */
#include <gtest/gtest.h>

#include "engine/anim/ObjectPool.h"
#include "engine/anim/Poolable.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ObjectTree.h"
#include "engine/physics/Rigidbody.h"
#include "support/LogCapture.h"
#include "tests/support/EngineFixture.h"

namespace qx {

// Records what the pool tells an instance. The active flag is sampled inside OnDespawned, since
// afterwards the object is inactive either way.
class PoolProbe : public Component, public IPoolable {
 public:
  int spawned = 0;
  int despawned = 0;
  bool activeWhenDespawned = false;
  void OnSpawned() override { ++spawned; }
  void OnDespawned() override {
    ++despawned;
    activeWhenDespawned = object().activeInHierarchy();
  }
};

// No fields are read from the file, but the type must be registered for the templates to name it.
QX_REGISTER_COMPONENT(PoolProbe) {}

namespace test {
namespace {

class ObjectPoolTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    assets_.Write("Pieces/ChunkA.json", R"({"name": "ChunkA", "components": [{"type": "PoolProbe"}]})");
    assets_.Write("Pieces/ChunkB.json", R"({"name": "ChunkB", "components": [{"type": "PoolProbe"}]})");
    assets_.Write("Pieces/Falling.json",
                  R"({"name": "Falling", "components": [{"type": "Rigidbody"}, {"type": "BoxCollider"}]})");
    // The file itself loads; the unknown component type fails only when the pool tries to build an
    // instance.
    assets_.Write("Pieces/Broken.json", R"({"name": "Broken", "components": [{"type": "NoSuchComponent"}]})");
    Resources::SetRoot(assets_.path());
    // Find looks the pool up by the name of this object.
    pool_ = scene().CreateObject("GlassChunks").AddComponent<ObjectPool>();
    a_ = Load("Pieces/ChunkA");
    b_ = Load("Pieces/ChunkB");
  }
  void TearDown() override {
    // Puts the static resource root back, so later tests do not read from this fixture's folder.
    Resources::SetRoot(QX_DEFAULT_ASSETS_DIR);
    EngineFixture::TearDown();
  }
  std::shared_ptr<Template> Load(const char* path) {
    auto loaded = Resources::Load<Template>(path);
    EXPECT_TRUE(loaded.ok()) << loaded.error();
    return loaded ? loaded.value() : nullptr;
  }
  // The default rotation is the identity; glm takes w first.
  Object* Spawn(const std::shared_ptr<Template>& prefab, const glm::vec3& at = glm::vec3(0.0f),
                const glm::quat& rotation = glm::quat(1, 0, 0, 0)) {
    auto spawned = pool_->Spawn(prefab, at, rotation);
    EXPECT_TRUE(spawned.ok()) << spawned.error();
    return spawned ? spawned.value() : nullptr;
  }

  TempFolder assets_;
  ObjectPool* pool_ = nullptr;
  std::shared_ptr<Template> a_, b_;
};

TEST_F(ObjectPoolTest, AGivenBackInstanceIsHandedOutAgainAtTheNewPose) {
  EXPECT_EQ(ObjectPool::Find("GlassChunks"), pool_);
  Object* first = Spawn(a_, {1.0f, 2.0f, 3.0f});
  ASSERT_NE(first, nullptr);
  auto* probe = first->GetComponent<PoolProbe>();
  EXPECT_TRUE(first->activeInHierarchy());
  EXPECT_EQ(first->transform().position(), glm::vec3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(first->transform().parent(), &pool_->transform());
  EXPECT_EQ(probe->spawned, 1);

  ASSERT_TRUE(pool_->Despawn(*first));
  EXPECT_FALSE(first->activeSelf()) << "kept, deactivated";
  EXPECT_EQ(probe->despawned, 1);
  EXPECT_TRUE(probe->activeWhenDespawned) << "told while still active";
  EXPECT_EQ(pool_->freeCount(), 1);

  // Counted after the Despawn, so an unchanged number proves that the second Spawn built nothing.
  const size_t objects = scene().objectCount();
  const glm::quat turned = QuatFromEuler({0.0f, 90.0f, 0.0f});
  Object* second = Spawn(a_, {-4.0f, 0.5f, 0.0f}, turned);
  EXPECT_EQ(second, first);
  EXPECT_EQ(scene().objectCount(), objects) << "nothing new was built";
  EXPECT_TRUE(second->activeInHierarchy());
  EXPECT_EQ(second->transform().position(), glm::vec3(-4.0f, 0.5f, 0.0f));
  // The absolute value accepts the negated quaternion, which is the same rotation.
  EXPECT_NEAR(glm::abs(glm::dot(second->transform().rotation(), turned)), 1.0f, 1e-6f);
  EXPECT_EQ(probe->spawned, 2);
  EXPECT_EQ(pool_->spawnedCount(), 1);
  EXPECT_EQ(pool_->freeCount(), 0);
}

TEST_F(ObjectPoolTest, AReusedInstanceStartsAtRest) {
  Object* piece = Spawn(Load("Pieces/Falling"), {0.0f, 10.0f, 0.0f});
  auto* body = piece->GetComponent<Rigidbody>();
  ASSERT_NE(body, nullptr);
  // Five frames of falling give the body a linear velocity and the next line adds a spin, so both
  // have something to lose on reuse.
  StepFrames(5);
  body->SetAngularVelocity({0.0f, 3.0f, 0.0f});
  ASSERT_LT(body->velocity().y, 0.0f) << "falling";
  pool_->Despawn(*piece);
  // It must be the same piece, or the zero velocities below would not show that the pool cleared
  // them.
  ASSERT_EQ(Spawn(Load("Pieces/Falling"), {0.0f, 10.0f, 0.0f}), piece);
  EXPECT_EQ(body->velocity(), glm::vec3(0.0f));
  EXPECT_EQ(body->angularVelocity(), glm::vec3(0.0f));
}

TEST_F(ObjectPoolTest, OnePoolServesSeveralTemplatesWithoutMixingThem) {
  Object* a = Spawn(a_);
  pool_->Despawn(*a);
  Object* b = Spawn(b_);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(b, a) << "a free ChunkA is no ChunkB";
  EXPECT_EQ(b->name(), "ChunkB(Clone)");
  Object* anotherA = Spawn(a_);
  EXPECT_EQ(anotherA, a);
  Object* secondA = Spawn(a_);
  EXPECT_NE(secondA, a) << "none free: a new one";
  // The instance of b_ and the two of a_ are all out.
  EXPECT_EQ(pool_->spawnedCount(), 3);

  pool_->Despawn(*secondA);
  // Load now makes its template anew, so the pool must recognise it by its path and not by its
  // pointer.
  Resources::ClearCache();
  EXPECT_EQ(Spawn(Load("Pieces/ChunkA")), secondA) << "the same path is the same template after a reload";
}

// One instance is destroyed while handed out and one while lying free. Until the next frame both
// pointers are still usable, yet the pool must already refuse the first and stop counting the
// second as free. After the frame neither may be counted or handed out.
TEST_F(ObjectPoolTest, AnInstanceDestroyedBehindItsBackIsDropped) {
  Object* handedOut = Spawn(a_);
  Object* keptFree = Spawn(a_);
  pool_->Despawn(*keptFree);
  Destroy(handedOut);
  Destroy(keptFree);
  EXPECT_FALSE(pool_->Despawn(*handedOut)) << "on its way out, it cannot come back";
  EXPECT_EQ(pool_->freeCount(), 0);
  StepFrames(1);
  EXPECT_EQ(pool_->spawnedCount(), 0);
  Object* fresh = Spawn(a_);
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->activeInHierarchy());
  EXPECT_EQ(pool_->spawnedCount(), 1);
  EXPECT_EQ(pool_->freeCount(), 0);
}

TEST_F(ObjectPoolTest, AnInstanceMovedOutOfThePoolComesBackUnderIt) {
  Object* piece = Spawn(a_);
  // The instance now lies outside the pool's object, and Despawn has to bring it back under it.
  piece->transform().SetParent(nullptr);
  pool_->Despawn(*piece);
  EXPECT_EQ(piece->transform().parent(), &pool_->transform());
}

TEST_F(ObjectPoolTest, ADestroyedPoolIsNotFoundAndTakesItsInstancesWithIt) {
  // A Ref turns false once its object is gone, whereas a raw pointer could not be tested after the
  // frame.
  Ref<Object> piece(Spawn(a_));
  Destroy(&pool_->object());
  StepFrames(1);
  EXPECT_EQ(ObjectPool::Find("GlassChunks"), nullptr);
  EXPECT_FALSE(piece);
}

TEST_F(ObjectPoolTest, RefusesWhatItCannotServe) {
  LogCapture log;
  Object& stranger = scene().CreateObject("Stranger");
  EXPECT_FALSE(pool_->Despawn(stranger));
  EXPECT_TRUE(log.Has(LogLevel::Warning, {"GlassChunks", "Stranger"}));
  // A refused object is left as it was, still active.
  EXPECT_TRUE(stranger.activeSelf());

  Object* piece = Spawn(a_);
  EXPECT_TRUE(pool_->Despawn(*piece));
  EXPECT_TRUE(pool_->Despawn(*piece)) << "giving back twice is harmless";
  // The second Despawn reports success but does not notify the instance again.
  EXPECT_EQ(piece->GetComponent<PoolProbe>()->despawned, 1);

  auto broken = pool_->Spawn(Load("Pieces/Broken"), glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
  ASSERT_FALSE(broken.ok());
  // The error names the pool, since the template's own message could not tell which one asked.
  EXPECT_NE(broken.error().find("pool \"GlassChunks\""), std::string::npos) << broken.error();
  // A null template gives an error result, not a crash.
  EXPECT_FALSE(pool_->Spawn(nullptr, glm::vec3(0.0f), glm::quat(1, 0, 0, 0)).ok());
  EXPECT_EQ(ObjectPool::Find("NoSuchPool"), nullptr);
}

}  // namespace
}  // namespace test
}  // namespace qx

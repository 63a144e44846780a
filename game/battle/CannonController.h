#pragma once
// The player's cannon, on the object tagged "Player". It keeps the shell counters of the sub-level, turns
// its barrel toward the point under the pointer, fires one shot per press of the fire control (the main UI
// controller raises "EventOnFireDownStay" every frame while it is held), builds each shell from the
// equipped cannon's catalogue record, dispatches an armed super fire and shows the shell counter above
// itself. The model, its points and the record come from a model change (CannonAvatar.cpp).

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Result.h"
#include "game/core/CannonData.h"

namespace qx {

class Animation;
class AudioClip;
class AudioSource;
class Camera;
class Rigidbody;
class Routine;
class Template;
class TextMesh;
class Transform;
struct SuperFireData;

class CannonController : public Component {
 public:
  int MaxNoOfBalls = 5;    // shells granted for the sub-level
  int noOfBalls = 5;       // shells left; a press fires only while above 0
  int noOfExtraballs = 0;  // bonus shells left; each normal shot fires one more while above 0
  bool start = false;      // set by the level manager at the first level start; firing needs it

  // Points of the current model (world poses are read at each shot).
  Ref<Transform> spawnPoint;                // main shell, "ef_01"
  Ref<Transform> extraSpawnPoint;           // bonus shell, "ef_00"
  Ref<Transform> firePoint;                 // muzzle effect, "ef_02"
  std::vector<Ref<Transform>> spawnPoints;  // extra shells, "ef_01_01"...; BallCount - 1 entries
  std::vector<Ref<Transform>> firePoints;   // extra muzzles, "ef_02_01"...; MuzzleCount - 1 entries
  Ref<Transform> barrel;                    // the model part named with "Turret", turned toward the aim

  float distance = 10.0f;    // world units in front of the camera where the aim point lies
  float defaultFov = 32.5f;  // degrees, adapted to the screen when the cannon starts
  Ref<Camera> camera;
  std::shared_ptr<AudioClip> shoot;

  Ref<TextMesh> BallText;
  Ref<TextMesh> BallTextShadow;
  Ref<TextMesh> ExtraText;
  Ref<TextMesh> ExtraTextShadow;
  Ref<Animation> BallTextAnimation;         // played when a lost sub-level is continued
  Ref<Animation> BallTextWarningAnimation;  // played when the counter drops below 3

  Ref<Object> CurrentAvatar;  // the current model, a child of the cannon
  bool IsOnContinuousFire = false;
  int lastNumberOfBalls = 0;
  int lastNumberOfExtraBalls = 0;
  Ref<AudioSource> audioSource;

  std::shared_ptr<Template> ballTemplate;
  std::shared_ptr<Template> ballAttachTemplate;  // none when the record names none
  std::shared_ptr<Template> muzzleTemplate;      // none when the record names none
  std::shared_ptr<Template> superFireReadyTemplate;
  Ref<Object> superFireReadyEffect;
  std::optional<CannonData> cannonData;  // the equipped cannon's record; none before the first change

  float minAimHeight = 0.2f;  // lowest aim, as a fraction of the screen height
  bool isSuperFireReady = false;
  float continuousFireInterval = 0.15f;  // seconds between automatic shots
  float continuousFireTimer = 0.0f;
  glm::vec3 aimPoint{0.0f};  // world point the barrel, muzzle effects and shells look at
  Color ballTextColor{253.0f / 255.0f, 224.0f / 255.0f, 146.0f / 255.0f, 1.0f};
  Color ballTextWarningColor{233.0f / 255.0f, 67.0f / 255.0f, 67.0f / 255.0f, 1.0f};
  bool isChangingAvatar = false;  // a model change runs; presses are ignored

  // The animation of the current model; null when it has none.
  Animation* animation() const;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // The fire press; acts only in the frame the pointer went down.
  void OnFireDownStay();
  void OnSuperFireReady(bool ready);

  // Replaces the model with "Turrets/" + cannonId and loads its record; the caller runs the routine on
  // this cannon. An id the catalogue does not hold loads the default cannon. A newer change takes over
  // from a running one.
  Routine ChangeAvatar(std::string cannonId);
  // Starts ChangeAvatar on this cannon.
  void LoadAvatar(std::string cannonId);

  void AddExtraBalls(int n);
  void AddBalls(int n);

  // Creates a shell of `shellTemplate` at the cannon's pose with its rigid body (continuous collision),
  // collider, audio source, hit effect and, for a record, its behaviour, and enters it into the level
  // manager's live shells. The body is valid for the current call.
  Result<Rigidbody*> SetupBall(const Template& shellTemplate, bool isSuper, const CannonData* data,
                               const Template* attach);
  // One normal shot: muzzle effects, the main, extra and bonus shells, sound and shake. Costs nothing.
  // An error when the cannon has nothing to fire; then nothing happened.
  Status Shoot();
  // Pays for a normal press: one shell, and one bonus shell while there are any.
  void ConsumeBall();
  void AimAtPointer();

  // Super fires, each ending with GameUI::OnSuperFireOver; run on this cannon.
  Routine FireManyBullets(glm::vec3 target);
  Routine FireLaser(glm::vec3 target);
  Routine FireHole(glm::vec3 target);
  Routine StartContinuousFire();

 private:
  Status FireSuper(const SuperFireData& superFire);
  Status FireBigBullet(const SuperFireData& superFire);
  // Places a shell at `position`, turns it toward the aim, gives it the record's mass and push.
  void LaunchShell(const glm::vec3& position);
  void PlayFireAnimationAndShake() const;
  void SpawnMuzzleEffect(const Template& effect, const Transform& point) const;
  void UpdateBallText();
  void TickContinuousFire();

  // Model change steps (CannonAvatar.cpp).
  Routine ChangeAvatarSequence(std::string cannonId);
  bool IsLatestAvatarChange(unsigned serial) const { return serial == avatarChangeSerial_; }
  void ForgetModelPoints();
  // Walks the model's parts; a later match of a name replaces an earlier one.
  void FindModelPoints(Transform& model);
  Status LoadRecordTemplates(const CannonData& data);
  void ReplaceSuperFireReadyEffect();

  bool listening_ = false;
  unsigned avatarChangeSerial_ = 0;  // the change started last; older ones stop at their next step
};

}  // namespace qx

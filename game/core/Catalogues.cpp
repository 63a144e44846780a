// The catalogues other than the cannons, which have a file of their own.

#include <string>
#include <vector>

#include "game/core/CatalogueEffect.h"
#include "game/core/GameConfig.h"

namespace qx {

// This list and the rows of Scenes are tied by id text alone, so the compiler catches neither a
// misspelt nor a forgotten id. It holds nine ids against ten rows there. A new scene needs a row
// in Scenes, and an id here as well if the shop is to list it. The vectors in this file are built
// at start-up in the order written, but their order relative to other source files is not fixed: a
// static object elsewhere must not read them in its own constructor, as they may not exist yet.
const std::vector<std::string> GameConfig::SceneIds{"Scenes_20", "Scenes_21", "Scenes_22",
                                                    "Scenes_23", "Scenes_24", "Scenes_25",
                                                    "Scenes_26", "Scenes_27", "Scenes_28"};

// "Scenes_10" is left out of the shop list but still counts for the unlock markers that walk every row.
const std::vector<SceneData> GameConfig::Scenes{
    {.Id = "Scenes_20", .UnlockType = UnlockType::Unlocked, .UnlockLevel = 0},
    {.Id = "Scenes_21", .UnlockType = UnlockType::LevelAndDiamond, .UnlockLevel = 10},
    {.Id = "Scenes_22", .UnlockType = UnlockType::LevelAndDiamond, .UnlockLevel = 25},
    {.Id = "Scenes_23", .UnlockType = UnlockType::LevelAndDiamond, .UnlockLevel = 35},
    {.Id = "Scenes_24", .UnlockType = UnlockType::LevelAndDiamond, .UnlockLevel = 50},
    {.Id = "Scenes_25", .UnlockType = UnlockType::LevelAndDiamond, .UnlockLevel = 80},
    {.Id = "Scenes_26", .UnlockType = UnlockType::LevelAndDiamond, .UnlockLevel = 115},
    {.Id = "Scenes_27", .UnlockType = UnlockType::LevelAndDiamond, .UnlockLevel = 155},
    {.Id = "Scenes_28", .UnlockType = UnlockType::LevelAndDiamond, .UnlockLevel = 200},
    {.Id = "Scenes_10", .UnlockType = UnlockType::LevelAndDiamond, .UnlockLevel = 250},
};

// "SF_05" is sold before "SF_04".
const std::vector<std::string> GameConfig::SuperFireIds{"SF_01", "SF_02", "SF_03", "SF_05", "SF_04"};

// Rows stand in the order of SuperFireIds, SF_05 before SF_04, so unlock levels (10, 20, 25, 30)
// and prices (1500 to 3000) rise down the table. Designated initializers must follow the member
// order of SuperFireData, or the row does not compile. A field left out keeps its default: the
// unlocked SF_01 gives no level or price, SF_03 no ball effect, and SF_05 no effects or sound at
// all. CatalogueEffect turns "effects_SF_01_02" into "Effects/RawArts/pp/effects_SF_01_02", while
// sounds get no prefix and are written with their folder.
const std::vector<SuperFireData> GameConfig::SuperFires{
    {.Id = "SF_01",
     .NameEn = "SuperBall",
     .NameCn = "超级炮弹",
     .UnlockType = UnlockType::Unlocked,
     .Type = SuperFireType::BigBullet,
     .BallEffect = CatalogueEffect("effects_SF_01_02"),
     .MuzzleEffect = CatalogueEffect("effects_SF_01_01"),
     .HitEffect = CatalogueEffect("effects_SF_01_03"),
     .ShootSound = "Sounds/bigball"},
    {.Id = "SF_02",
     .NameEn = "Shotgun",
     .NameCn = "霰弹炮",
     .UnlockType = UnlockType::LevelAndDiamond,
     .UnlockLevel = 10,
     .Price = 1500,
     .Type = SuperFireType::ManyBullets,
     .BallEffect = CatalogueEffect("effects_SF_02_02"),
     .MuzzleEffect = CatalogueEffect("effects_SF_02_01"),
     .HitEffect = CatalogueEffect("effects_SF_02_03"),
     .ShootSound = "Sounds/Shoot1"},
    {.Id = "SF_03",
     .NameEn = "Laser",
     .NameCn = "激光",
     .UnlockType = UnlockType::LevelAndDiamond,
     .UnlockLevel = 20,
     .Price = 2300,
     .Type = SuperFireType::Laser,
     .MuzzleEffect = CatalogueEffect("effects_SF_03_01"),
     .HitEffect = CatalogueEffect("effects_SF_03_03"),
     .ShootSound = "Sounds/lightning_loop"},
    {.Id = "SF_05",
     .NameEn = "Continuous",
     .NameCn = "连发",
     .UnlockType = UnlockType::LevelAndDiamond,
     .UnlockLevel = 25,
     .Price = 2700,
     .Type = SuperFireType::ContinuousFire},
    {.Id = "SF_04",
     .NameEn = "Phagotroph",
     .NameCn = "黑洞",
     .UnlockType = UnlockType::LevelAndDiamond,
     .UnlockLevel = 30,
     .Price = 3000,
     .Type = SuperFireType::Hole,
     .BallEffect = CatalogueEffect("effects_SF_04_02"),
     .ShootSound = "Sounds/blackhole"},
};

// No collection exists in this configuration.
const std::vector<CollectionData> GameConfig::Collections{};

// The one step finishes itself when the player first fires.
const std::vector<GuideStaticData> GameConfig::GuideSteps{
    {.Id = 101,
     .Order = 0,
     .StartTrigger = GuideTrigger::StartPlayLevelOne,
     .FinishTrigger = GuideTrigger::EnterFire,
     .TemplatePath = "UIPrefab/Guide/GuideStep1",
     .Target = GuideTarget::PlayCtrlPanel,
     .NextIds = {101}},
};

}  // namespace qx

/*
 * Plays the real game for a few frames, places enemies, currencies and effects around the runner,
 * and captures the result as a StageFrame. That frame is checked first as data, by looking for
 * sprite ids of every expected kind. It is then drawn in a window with the game's own art, where
 * each sprite must have an atlas entry and the image must not be empty. The image is also saved,
 * so that a person can look at it.
 */
#include "FrameContent.h"
#include "StageWindow.h"
#include "abilities/AbilityController.h"
#include "core/VisualEffect.h"
#include "customization/FirstCharacterChoice.h"
#include "enemies/CoinBurst.h"
#include "enemies/EnemyFactory.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "host/RuntimeGame.h"
#include "platform/MemoryStoredPreferences.h"
#include "runner/PlayerController.h"
#include "runner/RunContent.h"
#include "runner/StageGenerator.h"
#include "session/MainController.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vellomir {
namespace {

// Searching backwards from position 0 can only match at the start, so this tests whether an id
// begins with the prefix. Ids carry further parts after it.
bool Shows(const StageFrame& frame, const std::string& prefix) {
    return std::any_of(frame.sprites.begin(), frame.sprites.end(),
                       [&](const StageSprite& sprite) { return sprite.spriteId.rfind(prefix, 0) == 0; });
}

// The whole cast of the run on one stage, from the real game's objects and the real art: every fighter,
// a burst of every currency, a slash and the critical sign around the dyed runner.
TEST(StageCast, EveryKindOfObjectOfTheRunIsDrawnWithItsArt) {
    QTemporaryDir dataFolder;
    ASSERT_TRUE(dataFolder.isValid());
    MemoryStoredPreferences preferences;
    RuntimeGame game(GameSessionSetup{
        dataFolder.path().toStdString(), VELLOMIR_WINDOW_ASSETS_DIR, nullptr, &preferences, {}, false});
    for (int frame = 0; frame < 3; ++frame) {
        game.Frame(0.02f);
    }
    // Everything below reaches the scene through the player, so the test cannot go on without one.
    ASSERT_NE(PlayerController::instance(), nullptr) << "the game scene did not start";
    StartupButtonSelectCharacter(1, 2);
    for (int frame = 0; frame < 10; ++frame) {
        game.Frame(0.02f);
    }

    Scene& scene = PlayerController::instance()->gameObject().scene();
    const RunContent& content = RunContent::Shipped();
    const float x = PlayerController::instance()->transform().position().x;
    {
        // Objects are created inside this scope, and the braces end it before the next frame runs.
        Runtime::BuildScope building(scene.runtime());
        // The fighters stand 3.5, 6.1, 8.7 and 11.3 units ahead of the runner, so that none hides
        // another.
        float ahead = 3.5f;
        for (const char* fighter : {"samurai", "spearman", "hellhound", "shieldbearer"}) {
            SpawnEnemy(scene, *content.enemies.Find(fighter), content.enemies, nullptr,
                       {x + ahead, StageGenerator::spawnStartY});
            ahead += 2.6f;
        }
        SpawnCoinBurst(scene, content.enemies.coin, {x + 2.2f, StageGenerator::spawnStartY + 1},
                       {CurrencyType::coin, CurrencyType::emerald, CurrencyType::sapphire, CurrencyType::ruby,
                        CurrencyType::diamond, CurrencyType::coin});
        SpawnVisualEffect(scene, content.runner.criticalSign, {},
                          PlayerController::instance()->criticalStrikeSpawnPoint);
    }
    AbilityController::instance()->ActionKatanaSlashAttack(false);
    // Five frames of 0.02 make a tenth of a second. The slash and the critical sign must still be
    // showing when the frame is captured right after.
    for (int frame = 0; frame < 5; ++frame) {
        game.Frame(0.02f);
    }
    StageFrame frame;
    game.Capture(frame);
    for (const char* kind :
         {"zone/bamboo/", "ninja/kasa/", "enemy/samurai/", "enemy/spearman/", "enemy/hellhound/",
          "enemy/shieldbearer/", "pickup/coin/", "pickup/emerald", "pickup/sapphire", "pickup/ruby",
          "pickup/diamond", "effect/slash/", "effect/critical-sign"}) {
        EXPECT_TRUE(Shows(frame, kind)) << kind << " is not on the stage";
    }

    testing::StageWindow shown(QSize(1280, 720));
    // StageItemTest.cpp draws with the art the window helper brings along. The ids captured here
    // come from the real game and need its art instead.
    shown.stage->SetArt(SpriteArt::Load(QDir(VELLOMIR_WINDOW_ASSETS_DIR).filePath("art")));
    // The frame is moved into the stage below, so a copy is kept for the loop over its sprites.
    const StageFrame drawn = frame;
    shown.stage->ShowFrame(std::move(frame));
    QCoreApplication::processEvents();
    const QImage image = shown.window.grabWindow();
    // The atlas is asked after the grab, once the stage has drawn this frame.
    for (const StageSprite& sprite : drawn.sprites) {
        EXPECT_NE(shown.stage->atlas().Find(sprite.spriteId), nullptr) << sprite.spriteId << " has no art";
    }
    EXPECT_FALSE(testing::LooksEmpty(image));
    const QString screenshots = QStringLiteral(VELLOMIR_SCREENSHOT_DIR);
    // mkpath also succeeds when the folder is already there, so repeated runs pass.
    ASSERT_TRUE(QDir().mkpath(screenshots));
    EXPECT_TRUE(image.save(QDir(screenshots).filePath("stage-cast.png")));
}

} // namespace
} // namespace vellomir

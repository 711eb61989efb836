#include "HudWindow.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

namespace vellomir {
namespace {

// Every HUD property that announces its changes, with the value it had after the last frame and a spy
// on its group's signal.
class HudChangeSignals : public HudWindow {
protected:
    struct Watched {
        QMetaProperty property;
        QVariant value;
        QSignalSpy* spy;
        int seen = 0; // the spy's count at the last look
    };

    /// Watches every property until the test ends; after each frame, a property that differs must have had
    /// its group's signal raised in that frame.
    void WatchEveryProperty() {
        const QMetaObject& meta = *hud->metaObject();
        for (int at = meta.propertyOffset(); at < meta.propertyCount(); ++at) {
            const QMetaProperty property = meta.property(at);
            if (!property.hasNotifySignal()) {
                continue;
            }
            const std::string signal = property.notifySignal().name().toStdString();
            std::unique_ptr<QSignalSpy>& spy = spies_[signal];
            if (spy == nullptr) {
                spy = std::make_unique<QSignalSpy>(hud.get(), property.notifySignal());
            }
            watched_.push_back({property, property.read(hud.get()), spy.get()});
        }
        // After the bridge's own refresh, which was connected first.
        QObject::connect(host.get(), &GameHost::frameRun, hud.get(), [this] { Look(); });
    }
    void Look() {
        for (Watched& entry : watched_) {
            const QVariant now = entry.property.read(hud.get());
            if (now != entry.value) {
                ++changes_[entry.property.name()];
                if (entry.spy->count() == entry.seen) {
                    unannounced_.insert(entry.property.name());
                }
            }
            entry.value = now;
        }
        for (Watched& entry : watched_) {
            entry.seen = static_cast<int>(entry.spy->count());
        }
    }
    int Raised(const std::string& signal) { return static_cast<int>(spies_.at(signal)->count()); }

    std::map<std::string, std::unique_ptr<QSignalSpy>> spies_;
    std::vector<Watched> watched_;
    std::map<std::string, int> changes_;
    std::set<std::string> unannounced_;
};

TEST_F(HudChangeSignals, EveryChangeIsAnnouncedByItsGroupAndTheRunLeavesTheOtherGroupsQuiet) {
    WatchEveryProperty();
    ASSERT_EQ(spies_.size(), 5u) << "the five groups: game, run, economy, toast, menu";

    // Playing with the katana: its readiness refills frame by frame; the language, the pause and the menu
    // stay as they are.
    for (int slash = 0; slash < 8; ++slash) {
        Click(QStringLiteral("katanaButton"));
        Play(0.5);
    }
    EXPECT_GT(changes_["slashReadiness"], 20);
    EXPECT_GT(Raised("runChanged"), 20);
    EXPECT_EQ(Raised("gameChanged"), 0) << "the texts that follow the language would be looked up again";
    EXPECT_EQ(Raised("menuChanged"), 0);

    // Buying, the menu, its tabs and the pause change the other groups.
    BuyTheFirstBuildings();
    Click(QStringLiteral("tab1"));
    ASSERT_TRUE(WaitFor([this] { return hud->activeTab() == 1; }));
    Play(0.3);
    Click(QStringLiteral("menuButton"));
    ASSERT_TRUE(WaitFor([this] { return !hud->menuOpen(); }));
    Click(QStringLiteral("pauseButton"));
    ASSERT_TRUE(WaitFor([this] { return hud->paused(); }));
    EXPECT_GT(Raised("menuChanged"), 0);
    EXPECT_GT(Raised("gameChanged"), 0);
    EXPECT_GT(Raised("economyChanged"), 0);
    EXPECT_GT(changes_["activeTab"], 0);
    EXPECT_GT(changes_["gold"], 0);
    EXPECT_TRUE(unannounced_.empty()) << "changed without their group's signal: " << ::testing::PrintToString(unannounced_);
}

} // namespace
} // namespace vellomir

#pragma once

#include "engine/Runtime.h"
#include "host/HostedGame.h"
#include "session/GameSession.h"

#include <array>
#include <functional>
#include <memory>
#include <set>
#include <string>

namespace vellomir {

/// The game's runtime as the window runs it: frames, lifecycle calls, the screen's size, taps, clicks
/// and keys go in; the camera's view of every drawn sprite renderer comes out.
class RuntimeGame final : public HostedGame {
public:
    /// Sets the scene builders up and loads the first scene; called once the runtime exists.
    using SceneSetUp = std::function<void(Runtime&)>;
    /// Sorting layers, back to front. A layer not listed draws with "Default".
    static constexpr std::array<std::string_view, 4> kSortingLayers{"Background", "Default", "Foreground",
                                                                    "UI"};

    /// A runtime of its own with the scenes `setUp` installs (the stage demo and the tests).
    explicit RuntimeGame(const SceneSetUp& setUp);
    /// The game itself: a session from the start scene on, with its saves.
    explicit RuntimeGame(const GameSessionSetup& setup);

    Runtime& runtime() { return *runtime_; }

    void Frame(float deltaSeconds) override;
    void ApplicationFocus(bool hasFocus) override;
    void ApplicationPause(bool paused) override;
    void ApplicationQuit() override;
    bool QuitSaved() const override;
    bool QuitRequested() const override;
    void Reload() override;
    std::optional<Refusal> StartRefusal() const override;
    void ScreenResized(QSizeF pixels) override;
    void PointerPressed(int pointerId, QPointF position) override;
    void PointerMoved(int pointerId, QPointF position) override;
    void PointerReleased(int pointerId, QPointF position) override;
    void KeyPressed(KeyCode key) override;
    void KeyReleased(KeyCode key) override;
    void Capture(StageFrame& frame) const override;

private:
    int LayerRank(const std::string& layer) const;

    std::unique_ptr<Runtime> ownRuntime_;
    std::unique_ptr<GameSession> session_;
    Runtime* runtime_ = nullptr;
    mutable std::set<std::string> reportedLayers_;
    std::filesystem::path assetsFolder_;
    GameSessionSetup setup_;
};

} // namespace vellomir

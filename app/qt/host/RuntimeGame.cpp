/*
 * Connects the window's calls to a runtime that is either owned here or reached through a
 * GameSession. Size and input go into the static Screen and Input, with input queued rather than
 * handled during the call. Frame advances the runtime, and Capture then reads the main camera and
 * the drawn sprite renderers into a StageFrame, sorted back to front. A null session_ marks the
 * kind without saves, and runtime_ has to be set again whenever the session is replaced.
 */
#include "host/RuntimeGame.h"

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Screen.h"
#include "engine/SpriteRenderer.h"

#include <QtDebug>
#include <algorithm>
#include <cmath>
#include <tuple>

namespace vellomir {

namespace {
Vector2 ScreenPoint(QPointF position) {
    return {static_cast<float>(position.x()), static_cast<float>(position.y())};
}

QColor ColourOf(const Color& colour) {
    return QColor::fromRgbF(colour.r, colour.g, colour.b, colour.a);
}

QRgb OpaqueRgbOf(const Color& colour) {
    auto channel = [](float value) {
        // Without the clamp, 1.2 would become 306, which qRgb cuts to its low eight bits, 50: an
        // over-bright channel would turn dark.
        return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
    };
    return qRgb(channel(colour.r), channel(colour.g), channel(colour.b));
}

// The dye a renderer's material swaps in: the first four pixels of its palette texture.
std::optional<DyePalette> PaletteOf(const SpriteRenderer& renderer) {
    const Texture2D* swap =
        renderer.material != nullptr ? renderer.material->GetTexture(kPaletteSwapTexture) : nullptr;
    // Keeps the reads below inside the texture's first row; a smaller texture counts as no dye at
    // all.
    if (swap == nullptr || swap->width < 4 || swap->height < 1) {
        return std::nullopt;
    }
    DyePalette palette{};
    for (std::size_t letter = 0; letter < palette.size(); ++letter) {
        palette[letter] = OpaqueRgbOf(swap->GetPixel(static_cast<int>(letter), 0));
    }
    return palette;
}

// Pointer 0 is the mouse; the others are fingers.
bool IsTouch(int pointerId) {
    return pointerId != 0;
}
} // namespace

// With session_ left null, Reload does nothing, StartRefusal never refuses and QuitSaved is true.
// The class declares ownRuntime_ before runtime_, so the runtime exists when its address is taken.
RuntimeGame::RuntimeGame(const SceneSetUp& setUp)
    : ownRuntime_(std::make_unique<Runtime>()), runtime_(ownRuntime_.get()) {
    setUp(*runtime_);
}

// Relies on session_ being declared before runtime_ in the class. The setup is kept because Reload
// builds the next session from it.
RuntimeGame::RuntimeGame(const GameSessionSetup& setup)
    : session_(std::make_unique<GameSession>(setup)), runtime_(&session_->runtime()),
      assetsFolder_(setup.assetsFolder), setup_(setup) {
    session_->Start();
}

void RuntimeGame::Reload() {
    if (session_ == nullptr) {
        return;
    }
    // The old session goes first: it lets go of the save folder's lock, and it writes nothing on the way.
    runtime_ = nullptr;
    // The explicit reset matters: assigning the new session alone would build it while the old one
    // still existed and held the lock.
    session_.reset();
    session_ = std::make_unique<GameSession>(setup_);
    // The forwarding methods all go through this pointer, so it must be set before the next frame
    // or lifecycle call.
    runtime_ = &session_->runtime();
    session_->Start();
}

void RuntimeGame::Frame(float deltaSeconds) {
    runtime_->Frame(deltaSeconds);
}

void RuntimeGame::ApplicationFocus(bool hasFocus) {
    runtime_->ApplicationFocus(hasFocus);
}

void RuntimeGame::ApplicationPause(bool paused) {
    runtime_->ApplicationPause(paused);
}

void RuntimeGame::ApplicationQuit() {
    // A session handles its own quit, since QuitSaved asks that same session afterwards whether
    // the save worked.
    if (session_ != nullptr) {
        session_->ApplicationQuit();
    } else {
        runtime_->ApplicationQuit();
    }
}

std::optional<HostedGame::Refusal> RuntimeGame::StartRefusal() const {
    if (session_ == nullptr || !session_->saveFolderInUse()) {
        return std::nullopt;
    }
    const GameSession::SaveFolderInUseTexts texts = GameSession::SaveFolderInUse(assetsFolder_);
    return Refusal{texts.message, texts.close};
}

bool RuntimeGame::QuitRequested() const {
    return Application::state().quitRequested;
}

bool RuntimeGame::QuitSaved() const {
    return session_ == nullptr || session_->lastQuitSaved();
}

void RuntimeGame::ScreenResized(QSizeF pixels) {
    // Rounds to whole pixels, 799.6 to 800, and turns an empty stage into 1 by 1, so neither side
    // is ever zero. A square stage counts as landscape.
    Screen::state().width = std::max(1, static_cast<int>(std::lround(pixels.width())));
    Screen::state().height = std::max(1, static_cast<int>(std::lround(pixels.height())));
    // A desktop window is held the way its shape says and has no notches: all of it is safe.
    Screen::state().orientation = Screen::state().width >= Screen::state().height
                                      ? ScreenOrientation::landscapeLeft
                                      : ScreenOrientation::portrait;
    Screen::state().safeArea = {0, 0, static_cast<float>(Screen::state().width),
                                static_cast<float>(Screen::state().height)};
}

void RuntimeGame::PointerPressed(int pointerId, QPointF position) {
    Input::QueuePointerDown(ScreenPoint(position), IsTouch(pointerId));
}

void RuntimeGame::PointerMoved(int /*pointerId*/, QPointF position) {
    Input::QueuePointerMove(ScreenPoint(position));
}

void RuntimeGame::PointerReleased(int /*pointerId*/, QPointF position) {
    Input::QueuePointerUp(ScreenPoint(position));
}

void RuntimeGame::KeyPressed(KeyCode key) {
    Input::QueueKeyDown(key);
}

void RuntimeGame::KeyReleased(KeyCode key) {
    Input::QueueKeyUp(key);
}

// The rank is the position in kSortingLayers: "Background" 0, "Default" 1, "Foreground" 2, "UI" 3.
// Capture asks for every drawn sprite on each captured frame, so an unknown name is remembered and
// reported just once; reportedLayers_ is mutable because this runs in const methods.
int RuntimeGame::LayerRank(const std::string& layer) const {
    const auto found = std::find(kSortingLayers.begin(), kSortingLayers.end(), layer);
    if (found != kSortingLayers.end()) {
        return static_cast<int>(found - kSortingLayers.begin());
    }
    if (reportedLayers_.insert(layer).second) {
        qWarning().noquote() << "Unknown sorting layer" << QString::fromStdString(layer)
                             << "draws with Default";
    }
    // This is the position of "Default" in kSortingLayers; reordering that list means changing
    // this number too.
    return 1;
}

void RuntimeGame::Capture(StageFrame& frame) const {
    // With no main camera, the frame keeps the camera values the caller passed in.
    if (const Camera* camera = Camera::main()) {
        const Vector2 position = camera->transform().position();
        frame.camera.position = {position.x, position.y};
        frame.camera.orthographicSize = camera->orthographicSize;
        frame.camera.background = ColourOf(camera->backgroundColor);
    }

    struct Ranked {
        int layer;
        int order;
        std::size_t created;
    };
    std::vector<Ranked> ranks;
    // Sprites left from an earlier capture would break the pairing below, where ranks[i] describes
    // frame.sprites[i].
    frame.sprites.clear();
    for (const auto& object : runtime_->objects()) {
        if (object == nullptr || !object->activeInHierarchy()) {
            continue;
        }
        // An object may carry several sprite renderers, and each drawn one becomes a sprite of its
        // own.
        for (const auto& component : object->components()) {
            const auto* renderer = dynamic_cast<const SpriteRenderer*>(component.get());
            if (renderer == nullptr || !renderer->IsDrawn()) {
                continue;
            }
            const Transform& transform = object->transform;
            const Vector2 position = transform.position();
            const Vector2 scale = transform.lossyScale();
            StageSprite sprite;
            sprite.spriteId = renderer->sprite;
            sprite.position = {position.x, position.y};
            sprite.size = {renderer->size.x, renderer->size.y};
            sprite.scale = {scale.x, scale.y};
            sprite.rotationDegrees = transform.rotation();
            sprite.flipX = renderer->flipX;
            sprite.flipY = renderer->flipY;
            sprite.alpha = renderer->color.a;
            const Color& colour = renderer->color;
            // The tint holds colour only, limited to the range 0 to 1; opacity travels separately
            // in sprite.alpha.
            sprite.tint = QColor::fromRgbF(std::clamp(colour.r, 0.0f, 1.0f), std::clamp(colour.g, 0.0f, 1.0f),
                                           std::clamp(colour.b, 0.0f, 1.0f));
            sprite.palette = PaletteOf(*renderer);
            // The size before the push is this sprite's index, so it serves as its creation number
            // as well.
            ranks.push_back({LayerRank(renderer->sortingLayer), renderer->sortingOrder, ranks.size()});
            frame.sprites.push_back(std::move(sprite));
        }
    }

    // Back to front: by layer, then order in the layer, then the object made first.
    std::vector<std::size_t> drawOrder(ranks.size());
    for (std::size_t index = 0; index < drawOrder.size(); ++index) {
        drawOrder[index] = index;
    }
    // Sorts indices rather than sprites. Layer 1 with order 5 comes before layer 2 with order 0,
    // since order counts only within a layer. Creation numbers are unique, so no two entries tie
    // and the result is the same every time, although std::sort is not stable.
    std::sort(drawOrder.begin(), drawOrder.end(), [&ranks](std::size_t a, std::size_t b) {
        return std::tie(ranks[a].layer, ranks[a].order, ranks[a].created) <
               std::tie(ranks[b].layer, ranks[b].order, ranks[b].created);
    });
    std::vector<StageSprite> sorted;
    sorted.reserve(drawOrder.size());
    for (std::size_t index : drawOrder) {
        // Each index occurs once in drawOrder, so no sprite is moved from twice.
        sorted.push_back(std::move(frame.sprites[index]));
    }
    frame.sprites = std::move(sorted);
}

} // namespace vellomir

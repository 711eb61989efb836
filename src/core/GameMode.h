#pragma once

namespace vellomir {

/// What the stage is running (`MainController::GameMode`): the endless run or a challenge course.
enum class GameMode { normal = 0, challenge = 1 };

} // namespace vellomir

#pragma once

#include "host/HostedGame.h"
#include "launch/FrontEndOptions.h"

#include <functional>
#include <memory>

namespace vellomir {

/// Makes the game the window will run, once the device's services are in place.
using HostedGameFactory = std::function<std::unique_ptr<HostedGame>(const FrontEndOptions&)>;

/// The whole windowed program: reads the command line, puts the desktop's services behind the game's
/// seams, opens the window and runs the game made by `makeGame` in it until the window closes.
/// Returns the process's exit code.
int RunFrontEnd(int argc, char* argv[], const HostedGameFactory& makeGame);

} // namespace vellomir

#include "host/RuntimeGame.h"
#include "launch/FrontEnd.h"

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(VellomirPlugin)

int main(int argc, char* argv[]) {
    // The game's scenes are installed here once the core's scene builders exist; until then the window
    // shows an empty stage.
    return vellomir::RunFrontEnd(
        argc, argv, [] { return std::make_unique<vellomir::RuntimeGame>([](vellomir::Runtime&) {}); });
}

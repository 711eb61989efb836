#include "host/RuntimeGame.h"
#include "launch/FrontEnd.h"
#include "platform/StoredPreferences.h"

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(VellomirPlugin)

int main(int argc, char* argv[]) {
    return vellomir::RunFrontEnd(argc, argv, [](const vellomir::FrontEndOptions& options) {
        vellomir::GameSessionSetup setup;
        setup.dataFolder = options.dataFolder.toStdString();
        setup.assetsFolder = options.assetsFolder.toStdString();
        setup.autosaveSeconds = options.saveEvery;
        setup.saveWrites = vellomir::SaveWrites::ownThread;
        // The desktop's own preference store, which the front end has put in place.
        setup.preferences = &vellomir::StoredPreferences::Active();
        // The player sees the terms, what's new and the holidays' announcements before the game opens.
        setup.startScreens = true;
        return std::make_unique<vellomir::RuntimeGame>(setup);
    });
}

#pragma once

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <algorithm>

namespace vellomir::testing {

/// The player's record in the save file of this folder: the entry that holds the worn skin. Empty when
/// there is none.
inline QJsonObject SavedRecord(const QString& dataFolder) {
    QFile file(QDir(dataFolder).filePath(QStringLiteral("Vellomir.data")));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QJsonObject entries = QJsonDocument::fromJson(file.readAll()).object().value("entries").toObject();
    for (const QJsonValue& entry : entries) {
        const QJsonObject value = entry.toObject().value("value").toObject();
        if (value.contains("skinActiveNow")) {
            return value;
        }
    }
    return {};
}

/// The game's window as a process of its own on the offscreen platform, in scripted play for a long time
/// (it makes the first choice and then plays with a hand on the katana), its messages collected.
class WindowProcess {
public:
    void Start(const QString& dataFolder, const QStringList& extra = {}) {
        StartWith(QStringList{"--data-dir", dataFolder, "--assets-dir", VELLOMIR_WINDOW_ASSETS_DIR,
                              "--play-seconds", "100000", "--screenshot-dir", dataFolder + "/shots"} +
                  extra);
    }
    /// As a player starts it: no scripted play, so it waits for the player.
    void StartAsPlayer(const QString& dataFolder) {
        StartWith({"--data-dir", dataFolder, "--assets-dir", VELLOMIR_WINDOW_ASSETS_DIR});
    }

    /// Waits until the window printed a line containing `text`; false when it did not within the time.
    bool WaitFor(const QString& text, int milliseconds) {
        QDeadlineTimer deadline(milliseconds);
        while (!output_.contains(text)) {
            if (deadline.hasExpired() || process_.state() == QProcess::NotRunning) {
                output_ += QString::fromUtf8(process_.readAll());
                return output_.contains(text);
            }
            process_.waitForReadyRead(static_cast<int>(std::min<qint64>(deadline.remainingTime(), 200)));
            output_ += QString::fromUtf8(process_.readAll());
        }
        return true;
    }

    /// Waits for the end and collects the last messages; false when it did not end in time.
    bool Finish(int milliseconds) {
        const bool finished = process_.waitForFinished(milliseconds);
        output_ += QString::fromUtf8(process_.readAll());
        return finished;
    }

    /// Starts the window with this in its environment (before `Start`).
    void Set(const QString& name, const QString& value) { set_.insert(name, value); }

    QProcess& process() { return process_; }
    const QString& output() const { return output_; }

private:
    void StartWith(const QStringList& arguments) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert(set_);
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.start(QStringLiteral(VELLOMIR_WINDOW_BINARY), arguments);
    }

    QProcessEnvironment set_;
    QProcess process_;
    QString output_;
};

} // namespace vellomir::testing

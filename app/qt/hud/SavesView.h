#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace vellomir {

/// The saves section of the settings tab as the window shows it: the save copied to the clipboard as a
/// text, a pasted text previewed and imported, the snapshots listed and restored. The work is the game's
/// (`SaveTransferMenu`); after an import or a restore this asks the host to start the game again from the
/// files (`reloadNeeded`).
class SavesView : public QObject {
    Q_OBJECT
    /// The snapshots, newest first, one line each (time, play time, gold).
    Q_PROPERTY(QStringList snapshots READ snapshots NOTIFY changed)
    /// The pasted text's preview, or why it is refused; empty before a paste.
    Q_PROPERTY(QString preview READ preview NOTIFY changed)
    Q_PROPERTY(bool importable READ importable NOTIFY changed)
    /// What the last action did, for the line under the controls; an error shows red.
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(bool statusIsError READ statusIsError NOTIFY changed)

public:
    explicit SavesView(QObject* parent = nullptr) : QObject(parent) {}

    /// The snapshots are read again each time the section comes into view.
    void Refresh(bool shown);

    /// Puts the save text on the clipboard.
    Q_INVOKABLE void copyExport();
    /// Reads the clipboard's text for its preview.
    Q_INVOKABLE void paste();
    Q_INVOKABLE void cancelImport();
    /// Makes the pasted text the main save, and the game starts again from it.
    Q_INVOKABLE void importPasted();
    /// The time snapshot `index` was taken, for the confirmation.
    Q_INVOKABLE QString snapshotTime(int index) const;
    /// Makes snapshot `index` the main save, and the game starts again from it.
    Q_INVOKABLE void restore(int index);

    const QStringList& snapshots() const { return snapshots_; }
    const QString& preview() const { return preview_; }
    bool importable() const { return importable_; }
    const QString& status() const { return status_; }
    bool statusIsError() const { return statusIsError_; }

signals:
    void changed();
    void reloadNeeded();

private:
    void ListSnapshots();
    void Tell(const std::string& text, bool error);
    /// After an import or a restore: empty `failure` means it was done.
    void Replaced(const std::string& failure);

    bool shown_ = false;
    QStringList snapshots_;
    QString pasted_;
    QString preview_;
    bool importable_ = false;
    QString status_;
    bool statusIsError_ = false;
};

} // namespace vellomir

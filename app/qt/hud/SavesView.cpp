/*
 * Hands the player's save actions to SaveTransferMenu and keeps the answers as text for the
 * window, signalling when they change. A paste stores the clipboard text together with its
 * verdict, and the import later sends that stored text, so what was previewed is what gets
 * imported even if the clipboard has changed since. Import and restore both end in one shared
 * step, which either reports the failure or clears the paste and asks for the reload.
 */
#include "hud/SavesView.h"

#include "localization/LanguageManager.h"
#include "ui/SaveTransferMenu.h"

#include <QClipboard>
#include <QGuiApplication>

namespace vellomir {

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

void SavesView::Refresh(bool shown) {
    // Only the step from hidden to shown reads the list; refreshes while it stays in view do not.
    if (shown && !shown_) {
        ListSnapshots();
    }
    shown_ = shown;
}

void SavesView::ListSnapshots() {
    QStringList rows;
    for (const std::string& row : SaveTransferMenu::SnapshotRows()) {
        rows.push_back(Q(row));
    }
    if (rows != snapshots_) {
        snapshots_ = rows;
        emit changed();
    }
}

void SavesView::Tell(const std::string& text, bool error) {
    status_ = Q(text);
    statusIsError_ = error;
    emit changed();
}

void SavesView::copyExport() {
    const std::string text = SaveTransferMenu::ExportText();
    if (text.empty()) {
        Tell(LanguageManager::GetTranslation("SAVES.REFUSED.DAMAGED"), true);
        return;
    }
    QGuiApplication::clipboard()->setText(Q(text));
    Tell(LanguageManager::GetTranslation("SAVES.COPIED"), false);
}

void SavesView::paste() {
    pasted_ = QGuiApplication::clipboard()->text();
    const SaveTransferMenu::PastedSave read = SaveTransferMenu::ReadPasted(pasted_.toStdString());
    preview_ = Q(read.text);
    importable_ = read.importable;
    status_.clear();
    emit changed();
}

void SavesView::cancelImport() {
    pasted_.clear();
    preview_.clear();
    importable_ = false;
    emit changed();
}

void SavesView::importPasted() {
    if (!importable_) {
        return;
    }
    Replaced(SaveTransferMenu::Import(pasted_.toStdString()));
}

QString SavesView::snapshotTime(int index) const {
    return index < 0 ? QString() : Q(SaveTransferMenu::SnapshotTime(static_cast<std::size_t>(index)));
}

void SavesView::restore(int index) {
    // Checked before the cast, which would turn -1 into a huge unsigned index.
    if (index < 0) {
        return;
    }
    Replaced(SaveTransferMenu::Restore(static_cast<std::size_t>(index)));
}

void SavesView::Replaced(const std::string& failure) {
    // On failure the pasted text and its preview stay, so the player can try again.
    if (!failure.empty()) {
        Tell(failure, true);
        return;
    }
    cancelImport();
    status_.clear();
    shown_ = false; // the new game lists its snapshots when the section is seen again
    emit reloadNeeded();
}

} // namespace vellomir

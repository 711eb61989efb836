#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace vellomir {

/// The first-start character choice as the window shows it: read from the game's wardrobe after every
/// frame, pressed through its buttons. It holds no rule of its own: what is shown, tried and worn is
/// the game's.
class FirstChoiceModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The front end makes the one menu the game has.")
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString dyesTitle READ dyesTitle NOTIFY changed)
    Q_PROPERTY(QString confirmText READ confirmText NOTIFY changed)
    Q_PROPERTY(QString triedName READ triedName NOTIFY changed)
    Q_PROPERTY(bool selectionLocked READ selectionLocked NOTIFY changed)
    /// One entry a skin: name, picture (its pose in the tried dye), selected (the one tried), locked.
    Q_PROPERTY(QVariantList skins READ skins NOTIFY changed)
    /// One entry a dye: name, colour (its colour A), selected, locked.
    Q_PROPERTY(QVariantList dyes READ dyes NOTIFY changed)

public:
    explicit FirstChoiceModel(QObject* parent = nullptr);

    bool shown() const { return shown_; }
    const QString& title() const { return title_; }
    const QString& dyesTitle() const { return dyesTitle_; }
    const QString& confirmText() const { return confirmText_; }
    const QString& triedName() const { return triedName_; }
    bool selectionLocked() const { return selectionLocked_; }
    const QVariantList& skins() const { return skins_; }
    const QVariantList& dyes() const { return dyes_; }

    Q_INVOKABLE void pressSkin(int index);
    Q_INVOKABLE void pressDye(int index);
    Q_INVOKABLE void confirm();

    /// Reads the game's state again; `changed` when anything shown differs.
    void Refresh();

signals:
    void changed();

private:
    bool shown_ = false;
    QString title_;
    QString dyesTitle_;
    QString confirmText_;
    QString triedName_;
    bool selectionLocked_ = false;
    QVariantList skins_;
    QVariantList dyes_;
};

} // namespace vellomir

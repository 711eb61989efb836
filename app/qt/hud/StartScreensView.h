#pragma once

#include "hud/ChangedField.h"

#include <QObject>
#include <QString>

namespace vellomir {

/// The start screen standing now (the terms, what's new or a holiday's announcement), with its texts in
/// the player's language, and its button, forwarded to the start-up's operations.
class StartScreensView : public QObject {
    Q_OBJECT
    /// "", "terms", "whatsNew", "winterSolstice" or "springFestival".
    Q_PROPERTY(QString screen READ screen NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    /// The game's rich text.
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString button READ button NOTIFY changed)

public:
    explicit StartScreensView(QObject* parent = nullptr) : QObject(parent) {}

    void Refresh();
    /// The screen's button: accepts the terms, or marks the screen seen.
    Q_INVOKABLE void accept();

    const QString& screen() const { return screen_; }
    const QString& title() const { return title_; }
    const QString& text() const { return text_; }
    const QString& button() const { return button_; }

signals:
    void changed();

private:
    QString screen_;
    QString title_;
    QString text_;
    QString button_;
};

} // namespace vellomir

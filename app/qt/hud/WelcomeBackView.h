#pragma once

#include <QObject>
#include <QString>

namespace vellomir {

/// The welcome back after an absence that paid away income: how long the player was away, what it paid,
/// and the bank's second share with the button that takes it. Read from the game after every frame.
class WelcomeBackView : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool open READ open NOTIFY changed)
    /// The time away ("03:00:00", coloured as the game colours it: red when the cap cut it short).
    Q_PROPERTY(QString timeAway READ timeAway NOTIFY changed)
    /// What the absence paid ("+1.25 K <sprite=9>"), already added to the gold.
    Q_PROPERTY(QString goldEarned READ goldEarned NOTIFY changed)
    /// The bank's button: shown while it holds enough to be worth taking, and its amount.
    Q_PROPERTY(bool bankShown READ bankShown NOTIFY changed)
    Q_PROPERTY(QString bank READ bank NOTIFY changed)

public:
    explicit WelcomeBackView(QObject* parent = nullptr) : QObject(parent) {}

    void Refresh();

    /// The player has read it.
    Q_INVOKABLE void close();

    bool open() const { return open_; }
    const QString& timeAway() const { return timeAway_; }
    const QString& goldEarned() const { return goldEarned_; }
    bool bankShown() const { return bankShown_; }
    const QString& bank() const { return bank_; }

signals:
    void changed();

private:
    bool open_ = false;
    QString timeAway_;
    QString goldEarned_;
    bool bankShown_ = false;
    QString bank_;
};

} // namespace vellomir

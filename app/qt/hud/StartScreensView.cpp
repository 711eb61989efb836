/*
 * Turns the start-up's current screen into a name and three texts for QML. `Refresh` finds the
 * screen's translation keys in a fixed table and looks the texts up only when the name changes,
 * which keeps a call with the same screen cheap. The button goes to `StartupManager`, followed by
 * a refresh at once, so the screen that comes next replaces the old one without a delay.
 */
#include "hud/StartScreensView.h"

#include "core/HolidayCalendar.h"
#include "core/TextFormat.h"
#include "localization/LanguageManager.h"
#include "session/StartupManager.h"

#include <string>

namespace vellomir {

namespace {

// The name is what QML sees; the keys are null when no screen stands.
struct ScreenTexts {
    const char* name;
    const char* titleKey;
    const char* textKey;
    const char* buttonKey;
};

ScreenTexts TextsOf(StartScreen screen) {
    switch (screen) {
    case StartScreen::terms:
        return {"terms", "START.TERMS.TITLE", "START.TERMS.TEXT", "START.TERMS.ACCEPT"};
    case StartScreen::whatsNew:
        return {"whatsNew", "START.WHATSNEW.TITLE", "START.WHATSNEW.TEXT", "START.CONTINUE"};
    case StartScreen::winterSolstice:
        return {"winterSolstice", "GENERAL.HOLIDAY.WINTERSOLSTICE.TITLE",
                "GENERAL.HOLIDAY.WINTERSOLSTICE.DESCRIPTION", "START.CONTINUE"};
    case StartScreen::springFestival:
        return {"springFestival", "GENERAL.HOLIDAY.SPRINGFESTIVAL.TITLE",
                "GENERAL.HOLIDAY.SPRINGFESTIVAL.DESCRIPTION", "START.CONTINUE"};
    case StartScreen::none:
        break;
    }
    // The empty name tells QML that nothing is to be shown, and the null keys empty the title,
    // text and button.
    return {"", nullptr, nullptr, nullptr};
}

// A null key stands for no text and never reaches the language manager.
QString Translated(const char* key) {
    return key != nullptr ? QString::fromStdString(LanguageManager::GetTranslation(key)) : QString();
}

// A holiday's text names its first and its last whole day.
QString HolidayText(const char* key, int firstDay, int lastDay) {
    // The order of the arguments matters: the first day, then the last.
    const FormattedText text =
        FormatText(LanguageManager::GetTranslation(key), {std::to_string(firstDay), std::to_string(lastDay)});
    // A text that cannot be formatted is left empty, so the player never sees a half-filled one.
    return text.ok() ? QString::fromStdString(text.text) : QString();
}

} // namespace

void StartScreensView::Refresh() {
    const StartupManager* startup = StartupManager::instance();
    // A missing start-up manager counts as no screen, which clears whatever was shown before.
    const StartScreen screen = startup != nullptr ? startup->screen() : StartScreen::none;
    const ScreenTexts texts = TextsOf(screen);
    bool differs = false;
    // Has to be worked out before the next line stores the new name; afterwards the two would be
    // equal and the texts would never load.
    const bool screenChanged = screen_ != QLatin1String(texts.name);
    SetChanged(screen_, QString::fromLatin1(texts.name), differs);
    if (screenChanged) {
        SetChanged(title_, Translated(texts.titleKey), differs);
        SetChanged(button_, Translated(texts.buttonKey), differs);
        if (screen == StartScreen::winterSolstice) {
            SetChanged(text_,
                       HolidayText(texts.textKey, HolidayCalendar::dayStartChristmas,
                                   HolidayCalendar::lastWholeDayChristmas),
                       differs);
        } else if (screen == StartScreen::springFestival) {
            SetChanged(text_,
                       HolidayText(texts.textKey, HolidayCalendar::dayStartSpringFestival,
                                   HolidayCalendar::lastWholeDaySpringFestival),
                       differs);
        } else {
            // Also serves the case of no screen, where the null key clears the text.
            SetChanged(text_, Translated(texts.textKey), differs);
        }
    }
    if (differs) {
        emit changed();
    }
}

void StartScreensView::accept() {
    if (StartupManager* startup = StartupManager::instance()) {
        startup->ButtonContinue();
    }
    Refresh();
}

} // namespace vellomir
